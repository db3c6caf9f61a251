/*
 * Plays stretched, tinted bolts at 16 frames a second through the base class, and adds one sound
 * per cast, not one per target.
 */
#include "obj/skill_obj/item/type_each_sprite/skill_obj_thunder.h"

#include "platform/display/movie_clip.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_each_sprite {

skill_obj_thunder::skill_obj_thunder(row_ptr in_data, skill_obj_ptr in_obj_data, unsigned in_tint_color,
                                     double in_tint_value)
    : skill_obj_each_sprite(std::move(in_data), std::move(in_obj_data), 3.5, 3.69, in_tint_color, in_tint_value, 16) {}

void skill_obj_thunder::init() {
  init_with_prefix(PREFIX);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_THUNDER);
}

std::pair<double, double> skill_obj_thunder::find_item_pos(const platform::movie_clip& in_mc,
                                                           const unit::unit& in_target) {
  // At POSITION_BTM a clip 400 high gets y -300, so it reaches from 300 above the anchor to 100
  // below it.
  return {calc_pos_x(in_mc), calc_pos_y(in_target, in_mc.height() - 100)};
}

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
