/*
 * Makes the skill cost the pet its life. After the base skill has fired, it queues a self-revival,
 * strikes down one target, and dies last; each of the first two depends on its own ability being
 * usable. A reset re-arms the revival.
 */
#include "obj/pet/ui/type/pet_momo.h"

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_target_service.h"
#include "obj/team/team_abstract.h"

namespace vesk::obj::pet::ui::type {

namespace {
constexpr int ACTION_TYPE_ATTACK = 1;
constexpr int TARGET_TYPE_NOT_BOSS = 16;
constexpr int TARGET_SIDE_OPPONENT = 1;
}  // namespace

bool pet_momo::reset() {
  if (!pet::reset()) return false;
  did_revival_myself_ = false;
  return true;
}

bool pet_momo::use_skill() {
  // A refused skill ends here, so the pet survives and no ability is spent.
  if (!pet::use_skill()) return false;
  const auto* abilities = ability_data();
  if (abilities && !did_revival_myself_) {
    const auto* revival = abilities->get_ability_stat_data(ABILITY_SELF_REVIVAL);
    if (revival && revival->is_enable_use()) {
      if (auto side = ::vesk::logic::battle::battle_manager::getInstance().get_team(team_)) {
        // Set once the side is found; without a side the revival stays available for a later use.
        did_revival_myself_ = true;
        side->check_add_ability_cooltime(revival);
      }
    }
  }
  if (abilities) {
    const auto* kill = abilities->get_ability_stat_data(ABILITY_KILL);
    if (kill && kill->is_enable_use()) {
      auto targets = ::vesk::logic::services::skill_targets().find_target(
          team_for_find_target(), this, -1, ACTION_TYPE_ATTACK, TARGET_TYPE_NOT_BOSS, TARGET_SIDE_OPPONENT, true);
      // Kills just the first target found; an empty result is fine.
      if (!targets.empty() && targets.front()) targets.front()->dead(false);
    }
  }
  dead(true);
  return true;
}

void pet_momo::dispose() {
  did_revival_myself_ = false;
  pet::dispose();
}

}  // namespace vesk::obj::pet::ui::type
