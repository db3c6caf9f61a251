/*
 * Connects the heroine's skeletal model with the body that dresses it. Team and equipment set are
 * stored at creation and handed on when the base asks for a body.
 */
#include "obj/hero/ui/unit_model_hero.h"

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "obj/hero/ui/body.h"
#include "ui/util/skeleton/armature_set.h"

namespace vesk::obj::hero::ui {

std::shared_ptr<unit_model_hero> unit_model_hero::create(double in_origin_scale, int in_team,
                                                         int in_equipment_set_index) {
  return platform::make_node<unit_model_hero>(in_origin_scale, in_team, in_equipment_set_index);
}

unit_model_hero::unit_model_hero(double in_origin_scale, int in_team, int in_equipment_set_index)
    : unit_model_db(in_origin_scale, false), team_(in_team), equipment_set_index_(in_equipment_set_index) {}

// The unit type is ignored, as there is one kind of body here. The body receives a plain pointer
// to the armature set and a callback holding this, so it must not outlive the model.
std::unique_ptr<::vesk::obj::unit::model::body_unit> unit_model_hero::make_body(int) {
  return std::make_unique<::vesk::obj::hero::ui::body>(
      armature_set_.get(), &common_lib::skeleton_loader::skeleton_factory::getInstance(),
      [this](const std::string& in_name) { ani_complete(in_name); }, team_, equipment_set_index_);
}

// Team and set index fall back to -1, so a body made after clearing would no longer know its side
// or set.
bool unit_model_hero::clear(bool in_is_remove_from_cache) {
  team_ = -1;
  equipment_set_index_ = -1;
  return unit_model_db::clear(in_is_remove_from_cache);
}

}  // namespace vesk::obj::hero::ui
