#include "obj/pet/ui/type/pet_devi.h"

#include "logic/ability/ability_container.h"

namespace vesk::obj::pet::ui::type {

void pet_devi::onAttackAniEnd(const platform::common_event& in_event) {
  const auto* abilities = ability_data();
  if (!abilities) return;
  // Strike ends one and two raise the count to 1 and 2 and skip the base handling; the third finds
  // 2 and passes through. attack_state_end zeroes the count for the next series.
  if (attack_continuity_count_ < ATTACK_CONTINUITY_MAX && abilities->has_ability(ABILITY_ATTACK_CONTINUITY)) {
    ++attack_continuity_count_;
    return;
  }
  pet::onAttackAniEnd(in_event);
}

bool pet_devi::attack_state_end() {
  attack_continuity_count_ = 0;
  return true;
}

void pet_devi::dispose() {
  attack_continuity_count_ = 0;
  pet::dispose();
}

}  // namespace vesk::obj::pet::ui::type
