#pragma once
// An explosion on each target (the fireball that some attacks set off), centred on the anchor point of the row's
// position.
#include "obj/skill_obj/item/type_each_sprite/skill_obj_each_sprite.h"

namespace vesk::obj::skill_obj::item::type_each_sprite {

class skill_obj_fireball_each : public skill_obj_each_sprite {
 public:
  static constexpr const char* PREFIX = "bomb";
  skill_obj_fireball_each(row_ptr in_data, skill_obj_ptr in_obj_data, unsigned in_tint_color, double in_tint_value);
  void init() override;

 protected:
  std::pair<double, double> find_item_pos(const platform::movie_clip& in_mc, const unit::unit& in_target) override;
};

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
