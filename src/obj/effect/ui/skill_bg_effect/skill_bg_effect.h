#pragma once
// The full-screen skill background of a battle stage, kept in its bottom decoration
// layer (above the ground, below the units): a colour wash (alpha_ani) and one-shot
// skeletal overlays (make). Not touchable. The controller forwards the hub's
// "event_skill_bg_effect_alpha_ani" and "event_skill_bg_effect_make" to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui::skill_bg_effect {

class img_alpha_ani;
class skill_bg_effect_data;

class skill_bg_effect : public platform::display_object_container {
 public:
  struct position {
    double x = 0;
    double y = 0;
  };

  static std::shared_ptr<skill_bg_effect> create();
  bool alpha_ani(uint32_t in_color, double in_appear, double in_idle, double in_disappear);
  // False without a position.
  bool make(const std::string& in_filename, const std::string& in_armature_name, const position* in_position);
  // False for none, an empty list or an item not held.
  bool remove_item(const std::shared_ptr<skill_bg_effect_data>& in_item);
  void dispose() override;
  const std::shared_ptr<img_alpha_ani>& flash() const { return flash_; }
  const std::vector<std::shared_ptr<skill_bg_effect_data>>& item_vec() const { return item_vec_; }

 protected:
  skill_bg_effect();

 private:
  void init();

  std::shared_ptr<img_alpha_ani> flash_;
  std::vector<std::shared_ptr<skill_bg_effect_data>> item_vec_;
};

}  // namespace vesk::obj::effect::ui::skill_bg_effect
