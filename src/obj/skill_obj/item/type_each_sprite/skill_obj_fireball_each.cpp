/*
 * Plays the explosion frames at double scale through the base class, with the caller's tint.
 */
#include "obj/skill_obj/item/type_each_sprite/skill_obj_fireball_each.h"

#include "platform/display/movie_clip.h"

namespace vesk::obj::skill_obj::item::type_each_sprite {

skill_obj_fireball_each::skill_obj_fireball_each(row_ptr in_data, skill_obj_ptr in_obj_data, unsigned in_tint_color,
                                                 double in_tint_value)
    : skill_obj_each_sprite(std::move(in_data), std::move(in_obj_data), 2, 2, in_tint_color, in_tint_value, 24) {}

void skill_obj_fireball_each::init() { init_with_prefix(PREFIX); }

std::pair<double, double> skill_obj_fireball_each::find_item_pos(const platform::movie_clip& in_mc,
                                                                 const unit::unit& in_target) {
  // Half the clip's height replaces the row's offset_y. A clip 100 high on a unit 120 high at
  // POSITION_TOP gets y -170, spans -170 to -70, and is centred on -120.
  return {calc_pos_x(in_mc), calc_pos_y(in_target, in_mc.height() * 0.5)};
}

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
