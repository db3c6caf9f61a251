/*
 * Chooses the state object for a requested type, using the two-handed boss's own classes for
 * skill, appear, hand ready and sleep, and leaving other types to the base brain.
 */
#include "obj/monster_big/ui/handed/monster_big_handed_brain.h"

#include "obj/monster_big/ui/handed/state_handed_appear.h"
#include "obj/monster_big/ui/handed/state_handed_hand_ready.h"
#include "obj/monster_big/ui/handed/state_handed_sleep.h"
#include "obj/monster_big/ui/handed/state_handed_use_skill.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::monster_big::ui::handed {

std::shared_ptr<common_lib::state::state> monster_big_handed_brain::make_state(int in_type, int in_team) {
  using ::vesk::obj::unit::unit_enum;
  switch (in_type) {
    case unit_enum::STATE_USE_SKILL:
      return std::make_shared<state_handed_use_skill>();
    case unit_enum::STATE_APPEAR:
      return std::make_shared<state_handed_appear>();
    case unit_enum::STATE_HAND_READY:
      return std::make_shared<state_handed_hand_ready>();
    case unit_enum::STATE_SLEEP:
      // A kind that does not sleep gets null here; the request is not passed on to the base brain.
      if (has_sleep_) return std::make_shared<state_handed_sleep>();
      return nullptr;
    default:
      return brain_abstract::make_state(in_type, in_team);
  }
}

}  // namespace vesk::obj::monster_big::ui::handed
