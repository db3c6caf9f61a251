/*
 * Builds a two-handed boss from a constant layout table and three factory overrides. The
 * constructor hands the table to monster_big_handed, and the overrides supply the model, the brain
 * and the hands. Model, brain and constants are aliases of Tarak's types, so a change to those
 * changes this boss too; the hand type and the layout are its own.
 */
#include "obj/monster_big/ui/type/gullam/monster_big_gullam.h"

#include "obj/monster_big/logic/part/data/monster_big_obj_enum.h"
#include "obj/monster_big/ui/part/type/gullam_hand/gullam_hand.h"
#include "obj/monster_big/ui/type/gullam/monster_big_gullam_brain.h"
#include "obj/monster_big/ui/type/gullam/monster_big_gullam_enum.h"
#include "obj/monster_big/ui/type/gullam/unit_model_gullam.h"

namespace vesk::obj::monster_big::ui::type::gullam {

namespace {
using e = monster_big_gullam_enum;

// Differs from Tarak's table in the 170, the hand index and the zeros beside 470 and -470; the
// four ability rows are equal.
constexpr ::vesk::obj::monster_big::ui::handed::handed_kind KIND{
    0.5,
    170,
    ::vesk::obj::monster_big::logic::part::data::monster_big_obj_enum::INDEX_GULLAM_HAND,
    470,
    0,
    -470,
    0,
    {{{e::ANI_NAME_ABILITY1, true, 20, 8, 0},
      {e::ANI_NAME_ABILITY1, false, 20, 7, 0},
      {e::ANI_NAME_ABILITY2, true, 10, 8, 1},
      {e::ANI_NAME_ABILITY2, false, 10, 7, 1}}}};
}  // namespace

monster_big_gullam::monster_big_gullam(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv,
                                       bool in_is_for_ui)
    : monster_big_handed(in_index, std::move(in_layer_data), in_lv, in_is_for_ui, KIND) {}

void monster_big_gullam::init_model(double in_origin_scale) { model_ = unit_model_gullam::create(in_origin_scale); }

void monster_big_gullam::init_brain(const std::string& in_name, int in_name_sub_type) {
  // The brain gets team_ as it stands now, so a team set later does not reach it through this
  // call.
  brain_ = std::make_unique<monster_big_gullam_brain>(this, in_name, in_name_sub_type, team_);
  brain_->init();
}

std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> monster_big_gullam::make_hand(
    int in_part_index, int in_id, bool in_is_inverse) {
  return make_hand_of<::vesk::obj::monster_big::ui::part::type::gullam_hand::gullam_hand>(in_part_index, in_id,
                                                                                          in_is_inverse);
}

}  // namespace vesk::obj::monster_big::ui::type::gullam
