/*
 * Replaces the field object's model and placement with those of one fixed pet. init_model creates
 * the sprite model, init_armature_set fills it from the pet's record, and init adds the tint once
 * the base class has succeeded.
 */
#include "obj/game_obj/ui/type/game_obj_raccoon_ghost.h"

#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/model/unit_model_sprite.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::game_obj::ui::type {

bool game_obj_raccoon_ghost::init() {
  if (!game_obj::init()) return false;
  set_tint(0x0000FF, 0.5);
  return true;
}

void game_obj_raccoon_ghost::init_model(double in_origin_scale) {
  model_ = ::vesk::obj::unit::model::unit_model_sprite::create(in_origin_scale,
                                                               ::vesk::obj::unit::unit_enum::UNIT_TYPE_PET, SPRITE_FPS);
}

// The object's own base stat is ignored in favour of the pet's. A missing record, base stat or
// data fails before anything is changed; a missing model fails only after the base info, size and
// name have been set.
bool game_obj_raccoon_ghost::init_armature_set(const ::vesk::obj::unit::stat::unit_base_stat&) {
  // The raccoon's record, from the pets' share of the unit records.
  const auto* row = ::vesk::obj::unit::unit_record_parts().get_unit_local_data(
      ::vesk::obj::unit::unit_enum::UNIT_TYPE_PET, PET_RACCOON);
  if (!row || !row->base_stat() || !data()) return false;
  const auto& base = *row->base_stat();
  data()->set_base_info(&base);
  set_rect(base.offset_width(), base.offset_height());
  armature_name_ = row->armature_name();
  // The sprite model finds its atlas in the pet folder by the name alone.
  return model_ && model_->init_armature_set("", row->armature_name(), base.offset_x(), base.offset_y(),
                                             base.offset_width(), base.offset_height());
}

}  // namespace vesk::obj::game_obj::ui::type
