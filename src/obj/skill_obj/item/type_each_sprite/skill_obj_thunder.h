#pragma once
// A black thunderbolt on each target, its lower edge 100 px below the anchor point, with the thunder sound once.
#include "obj/skill_obj/item/type_each_sprite/skill_obj_each_sprite.h"

namespace vesk::obj::skill_obj::item::type_each_sprite {

class skill_obj_thunder : public skill_obj_each_sprite {
 public:
  static constexpr const char* PREFIX = "thunder";
  static constexpr int SOUND_SKILL_THUNDER = 9;
  skill_obj_thunder(row_ptr in_data, skill_obj_ptr in_obj_data, unsigned in_tint_color, double in_tint_value);
  void init() override;

 protected:
  std::pair<double, double> find_item_pos(const platform::movie_clip& in_mc, const unit::unit& in_target) override;
};

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
