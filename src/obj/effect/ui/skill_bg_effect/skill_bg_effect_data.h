#pragma once
// A one-shot skeletal overlay of the skill background: it plays its armature's first
// animation once loaded and asks its owner to remove it when the animation ends (it
// disposes itself when the owner does not hold it).
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::obj::effect::ui::skill_bg_effect {

class skill_bg_effect;

class skill_bg_effect_data : public platform::display_object_container {
 public:
  static std::shared_ptr<skill_bg_effect_data> create(const std::string& in_filename, const std::string& in_armature,
                                                      const std::shared_ptr<skill_bg_effect>& in_owner);
  void dispose() override;

 protected:
  explicit skill_bg_effect_data(const std::shared_ptr<skill_bg_effect>& in_owner);

 private:
  void init(const std::string& in_filename, const std::string& in_armature);
  void on_ani_complete();

  std::shared_ptr<vesk::ui::gpu::decoration> deco_;
  std::weak_ptr<skill_bg_effect> owner_;
};

}  // namespace vesk::obj::effect::ui::skill_bg_effect
