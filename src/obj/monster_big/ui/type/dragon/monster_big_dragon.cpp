/*
 * Fits the two-handed pattern to the dragon with one constant table and its own model, brain and
 * hands. The sleep mark is the one piece of state added here: set_sleep raises it and
 * on_appear_end reads it. Marking the dragon after appear has ended hides the hands but does not
 * change its state.
 */
#include "obj/monster_big/ui/type/dragon/monster_big_dragon.h"

#include "obj/monster_big/logic/part/data/monster_big_obj_enum.h"
#include "obj/monster_big/ui/part/type/dragon_hand/dragon_hand.h"
#include "obj/monster_big/ui/type/dragon/monster_big_dragon_brain.h"
#include "obj/monster_big/ui/type/dragon/monster_big_dragon_enum.h"
#include "obj/monster_big/ui/type/dragon/unit_model_dragon.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::monster_big::ui::type::dragon {

namespace {
using e = monster_big_dragon_enum;

// Each ability has two rows, one for each value of the flag. They share the skill, 91 or 92, and
// differ in the next number, 8 against 7.
constexpr ::vesk::obj::monster_big::ui::handed::handed_kind KIND{
    0.55,
    450,
    ::vesk::obj::monster_big::logic::part::data::monster_big_obj_enum::INDEX_DRAGON_HAND,
    500,
    280,
    -600,
    280,
    {{{e::ANI_NAME_ABILITY1, true, 91, 8, 0},
      {e::ANI_NAME_ABILITY1, false, 91, 7, 0},
      {e::ANI_NAME_ABILITY2, true, 92, 8, 0},
      {e::ANI_NAME_ABILITY2, false, 92, 7, 0}}}};
}  // namespace

// KIND has static storage, so it outlives every dragon however the base holds it.
monster_big_dragon::monster_big_dragon(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv,
                                       bool in_is_for_ui)
    : monster_big_handed(in_index, std::move(in_layer_data), in_lv, in_is_for_ui, KIND) {}

void monster_big_dragon::init_model(double in_origin_scale) { model_ = unit_model_dragon::create(in_origin_scale); }

void monster_big_dragon::init_brain(const std::string& in_name, int in_name_sub_type) {
  brain_ = std::make_unique<monster_big_dragon_brain>(this, in_name, in_name_sub_type, team_);
  brain_->init();
}

std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> monster_big_dragon::make_hand(
    int in_part_index, int in_id, bool in_is_inverse) {
  return make_hand_of<::vesk::obj::monster_big::ui::part::type::dragon_hand::dragon_hand>(in_part_index, in_id,
                                                                                          in_is_inverse);
}

bool monster_big_dragon::set_sleep() {
  is_sleeping_ = true;
  // Hidden without a tween.
  hide_items(false);
  return true;
}

// An awake dragon takes the shared route; a sleeping one returns to its place after entering the
// sleep state.
void monster_big_dragon::on_appear_end() {
  if (!is_sleeping_) {
    monster_big_handed::on_appear_end();
    return;
  }
  set_state(::vesk::obj::unit::unit_enum::STATE_SLEEP);
  reset_obj_pos();
}

}  // namespace vesk::obj::monster_big::ui::type::dragon
