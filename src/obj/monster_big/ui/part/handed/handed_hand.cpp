/*
 * Fixes which way a hand is drawn: both model hooks ignore the unit's facing and pass right for a
 * plain hand or left for a mirrored one.
 */
#include "obj/monster_big/ui/part/handed/handed_hand.h"

#include "obj/monster_big/ui/monster_big.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::monster_big::ui::part::handed {

namespace {
using ::vesk::obj::unit::unit_enum;
}

bool handed_hand::set_model_dir(int, int) {
  return model_ && model_->set_dir(unit_enum::DIR_RIGHT, is_inverse_ ? unit_enum::DIR_LEFT : unit_enum::DIR_RIGHT);
}

bool handed_hand::reset_model_scale() {
  return model_ && model_->reset_scale(unit_enum::DIR_RIGHT, is_inverse_ ? unit_enum::DIR_LEFT : unit_enum::DIR_RIGHT);
}

// Answers false once the boss is gone.
bool handed_hand::set_dead_ani() {
  auto boss = owner();
  return boss && boss->set_dead_ani();
}

}  // namespace vesk::obj::monster_big::ui::part::handed
