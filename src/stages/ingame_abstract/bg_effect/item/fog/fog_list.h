#pragma once
// The fog bank background effect: two large fog pictures from the atlas
// "bg_effect_fog" that drift to the left at their own speeds and come back from the
// right. Shows nothing when the atlas cannot be had.
#include <memory>
#include <vector>

#include "stages/ingame_abstract/bg_effect/bg_effect_abstract.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::stages::ingame_abstract::bg_effect::item::fog {

class fog;

class fog_list : public bg_effect_abstract {
 public:
  static constexpr const char* ATLAS_FILE = "bg_effect_fog";

  static std::shared_ptr<fog_list> create(int in_type) { return platform::make_node<fog_list>(in_type); }
  ~fog_list() override;

  bool reset() override;
  bool update(double in_elapsed) override;
  void dispose() override;

  const std::vector<std::shared_ptr<fog>>* item_vec() const { return item_vec_.get(); }

 protected:
  explicit fog_list(int in_type);
  void init() override;

 private:
  void on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void clear_fogs();

  std::unique_ptr<std::vector<std::shared_ptr<fog>>> item_vec_;
  std::shared_ptr<platform::texture_atlas> atlas_;
};

}  // namespace vesk::stages::ingame_abstract::bg_effect::item::fog
