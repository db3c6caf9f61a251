/*
 * Plays its frames on each target at scale 1, untinted, at 24 frames a second.
 */
#include "obj/skill_obj/item/type_each_sprite/skill_obj_ironball.h"

#include "obj/unit/skill_record/skill_data.h"
#include "platform/display/movie_clip.h"

namespace vesk::obj::skill_obj::item::type_each_sprite {

skill_obj_ironball::skill_obj_ironball(row_ptr in_data, skill_obj_ptr in_obj_data)
    : skill_obj_each_sprite(std::move(in_data), std::move(in_obj_data), 1, 1, 0xFFFFFF, 0, 24) {}

void skill_obj_ironball::init() { init_with_prefix(PREFIX); }

std::pair<double, double> skill_obj_ironball::find_item_pos(const platform::movie_clip& in_mc,
                                                            const unit::unit& in_target) {
  // The row's offset_y places the clip's top edge, not its centre: at POSITION_BTM an offset of 90
  // gives y -90, whatever the clip's height.
  return {calc_pos_x(in_mc), calc_pos_y(in_target, data_->offset_y())};
}

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
