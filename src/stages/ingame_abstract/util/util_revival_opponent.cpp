/*
 * Lets one side take over the unit the other side lost last. The work is split in two phases:
 * check_use decides whether the taker's pet casts its skill, and revival later moves the dead unit
 * across. Both read the top of the other side's dead stack and judge it with is_enable_unit,
 * because that entry may have changed between the cast and its effect.
 */
#include "stages/ingame_abstract/util/util_revival_opponent.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_obj_service.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "platform/core/clock.h"

namespace vesk::stages::ingame_abstract::util {

using logic::battle::battle_manager;
using obj::unit::unit_enum;

// The team passed on is the taker, not the side that loses the unit.
bool util_revival_opponent::check_use_my_team() { return check_use(unit_enum::TEAM_MY); }
bool util_revival_opponent::check_use_enemy_team() { return check_use(unit_enum::TEAM_ENEMY); }
bool util_revival_opponent::revival_my_team() { return revival(unit_enum::TEAM_MY); }
bool util_revival_opponent::revival_enemy_team() { return revival(unit_enum::TEAM_ENEMY); }

bool util_revival_opponent::is_enable_unit(const entry_ptr& in_entry,
                                           const obj::team::util::util_team_abstract* in_taker) {
  if (!in_entry || !in_taker) return false;
  switch (in_entry->type()) {
    case unit_enum::UNIT_TYPE_PET:
      // This pet can be taken over only in a player-versus-player dungeon stage.
      if (in_entry->index() == obj::pet::logic::pet_enum::INDEX_MOMO &&
          !common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_pvp()) {
        return false;
      }
      // A side cannot take a pet it already has. Monsters have no such limit, so a second one of
      // the same index is accepted.
      return !in_taker->get_unit(unit_enum::UNIT_TYPE_PET, in_entry->index(), false, false);
    case unit_enum::UNIT_TYPE_MONSTER: {
      const auto& monsters = obj::monster::logic::util::monster_manager::getInstance();
      const auto record = monsters.get_data(in_entry->index());
      return record && !monsters.is_boss_type(record->type()) && !monsters.is_dragon_type(record->type());
    }
    default:
      return false;
  }
}

bool util_revival_opponent::check_use(int in_taker_team) {
  auto& bm = battle_manager::getInstance();
  auto* taker = bm.get_util_team(in_taker_team);
  auto target_side = bm.get_opponent_team(in_taker_team);
  if (!taker || !target_side) return false;
  auto pet = taker->get_unit(unit_enum::UNIT_TYPE_PET, obj::pet::logic::pet_enum::INDEX_KIANA, false, false);
  if (!pet || pet->is_dead() || pet->is_skill_use_state() || !pet->is_action_enable_state() || !pet->data() ||
      !pet->data()->has_enough_skill_count()) {
    return false;
  }
  // An empty stack gives a null entry, which is refused here. The random draw comes last, so it is
  // made only when everything else allows the cast.
  if (!is_enable_unit(target_side->get_last_dead_index(), taker)) return false;
  const double chance =
      logic::services::skill_objs().get_prob(pet->skill_index(), pet->ability_data(), pet->skill_prob());
  // With a chance of 0.3, a draw of 0.25 casts and a draw of 0.45 does not.
  if (platform::random() > chance) return false;
  // Forced, so that a hurt animation does not stop it; the skill sends "revival_opponent".
  return pet->set_skill_state(true);
}

bool util_revival_opponent::revival(int in_taker_team) {
  auto& bm = battle_manager::getInstance();
  auto* taker = bm.get_util_team(in_taker_team);
  auto other_side = bm.get_opponent_team(in_taker_team);
  auto* other = bm.get_opponent_util_team(in_taker_team);
  if (!taker || !other_side || !other) return false;
  const auto entry = other_side->get_last_dead_index();
  // Past this check the entry is not null and is either a pet or a monster, which is why the
  // choice of list below needs just two branches.
  if (!is_enable_unit(entry, taker)) return false;
  // The receiving list first, so that nothing leaves the other side when it is missing.
  const auto list = entry->type() == unit_enum::UNIT_TYPE_MONSTER ? bm.get_monster_list_using_team(in_taker_team)
                                                                  : bm.get_pet_list_using_team(in_taker_team);
  if (!list) return false;
  auto taken = other->get_unit(entry->type(), entry->index(), true, true);
  if (!taken) return false;
  // The unit leaves its old side before it joins the new list, so that it does not belong to both
  // at once.
  other_side->remove_unit_for_revival_opponent(taken);
  return list->revival_opponent(taken);
}

}  // namespace vesk::stages::ingame_abstract::util
