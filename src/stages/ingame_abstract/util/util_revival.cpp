/*
 * Brings units back along two routes. A direct request revives the heroine or the top entry of a
 * side's dead stack, with revival_last_dead choosing the path by unit type. A reported death
 * instead looks for a living caster and puts it into its skill state, leaving the revival itself
 * to that skill. revival_complete is the closing step for a unit that is already back, and
 * restores the display order and the game speed.
 */
#include "stages/ingame_abstract/util/util_revival.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/monster/ui/monster_list_abstract.h"
#include "obj/pet/ui/enemy_pet_list.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::util {

using logic::battle::battle_manager;
using obj::unit::unit_enum;
using ::vesk::obj::unit::skill_record::skill_enum;

namespace {

// A missing stage or controller counts as not allowed. Reviving the top of the enemy stack does
// not ask this first, but an enemy heroine found there still meets it in revival_hero.
bool is_revival_enable(stage_ingame_abstract* in_stage) {
  return in_stage && in_stage->controller() && in_stage->controller()->is_revival_enable_state();
}

}  // namespace

bool util_revival::revival_hero(stage_ingame_abstract* in_stage, double in_hp_ratio, int in_team) {
  if (in_hp_ratio <= 0 || !is_revival_enable(in_stage)) return false;
  const auto hero = in_team == unit_enum::TEAM_ENEMY ? obj::team::util::util_enemy_team::getInstance().hero()
                                                     : obj::team::util::util_my_team::getInstance().hero();
  // The heroine refuses when she is not dead; her revival removes her stack entry.
  return hero && hero->revival(in_hp_ratio, true);
}

bool util_revival::revival_complete(stage_ingame_abstract* in_stage, const unit_ptr& in_unit) {
  if (!in_stage || !in_unit) return false;
  const int team = in_unit->team();
  if (team != unit_enum::TEAM_MY && team != unit_enum::TEAM_ENEMY) return false;
  // The bar is updated before the checks below, so it shows the unit revived even when they make
  // this return false.
  if (team == unit_enum::TEAM_MY) set_unit_revival(in_stage, in_unit->unit_type(), in_unit->index(), 1);

  auto& bm = battle_manager::getInstance();
  if (!bm.get_util_team(team)) return false;
  const int pos_type = obj::unit::unit_manager::getInstance().get_unit_pos_type(in_unit.get());
  if (pos_type == -1) return false;
  bm.sort_character_all(pos_type);
  // A revival ends the slow end sequence that the last dying unit started.
  if (auto* data = in_stage->game_data_abstract()) data->set_is_game_end_ing(false);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
  return true;
}

bool util_revival::set_unit_revival(stage_ingame_abstract* in_stage, int in_unit_type, int in_unit_index,
                                    double in_hp_ratio) {
  auto* bar = in_stage ? in_stage->character_info() : nullptr;
  return bar && bar->set_unit_revival(in_unit_type, in_unit_index, in_hp_ratio);
}

bool util_revival::revival_in_list(const list_ptr& in_list, int in_unit_type, int in_index, int in_lv) {
  if (!in_list) return false;
  // The lists of each kind revive a unit still in the list, or make a new one of that
  // index and level at the side's start line.
  if (auto* monsters = dynamic_cast<obj::monster::ui::monster_list_abstract*>(in_list.get()))
    return monsters->revival(in_index, in_lv);
  if (auto* pets = dynamic_cast<obj::pet::ui::my_pet_list*>(in_list.get())) return pets->revival(in_index);
  if (auto* pets = dynamic_cast<obj::pet::ui::enemy_pet_list*>(in_list.get())) return pets->revival(in_index, in_lv);
  // A plain list: a dead unit still in it comes back at full health.
  auto dead = in_list->get_unit_using_index(in_index, false, true);
  if (!dead || !dead->revival(1, true)) return false;
  auto& bm = battle_manager::getInstance();
  // The plain list does not do this bookkeeping, so it is done here. The stack entry goes before
  // the events, so their listeners no longer find the unit among the dead.
  if (auto side = bm.get_team(in_list->team())) side->remove_dead_index(in_unit_type, in_index);
  bm.dispatch_revival_complete(dead);
  bm.dispatch_unit_add(dead);
  return true;
}

// Both callers refuse a null stage, which is why it is used unchecked here.
bool util_revival::revival_last_dead(stage_ingame_abstract* in_stage, int in_team) {
  auto& bm = battle_manager::getInstance();
  const auto side = bm.get_team(in_team);
  if (!side) return false;
  const auto entry = side->get_last_dead_index();
  if (!entry) return false;
  const bool mine = in_team == unit_enum::TEAM_MY;
  bool revived = false;
  switch (entry->type()) {
    case unit_enum::UNIT_TYPE_HERO:
      revived = revival_hero(in_stage, 1, in_team);
      break;
    // The lists come from opposite owners: the stage holds the player's pets and the enemy's
    // monsters, the battle manager the enemy's pets and the player's monsters.
    case unit_enum::UNIT_TYPE_PET:
      revived = revival_in_list(mine ? in_stage->pet_list() : bm.enemy_pet_list(), entry->type(), entry->index(),
                                entry->lv());
      break;
    case unit_enum::UNIT_TYPE_MONSTER:
      revived = revival_in_list(mine ? bm.my_monster_list() : in_stage->monster_list(), entry->type(), entry->index(),
                                entry->lv());
      break;
    default:
      break;
  }
  // The entry is spent whatever happened: a unit that cannot come back must not stand
  // before the units that fell earlier. A revived unit's list has taken it off already.
  if (!revived && side->get_last_dead_index() == entry) (void)side->pop_dead_index();
  return revived;
}

bool util_revival::revival_one_my_team(stage_ingame_abstract* in_stage) {
  if (!is_revival_enable(in_stage)) return false;
  return revival_last_dead(in_stage, unit_enum::TEAM_MY);
}

bool util_revival::revival_one_enemy_team(stage_ingame_abstract* in_stage) {
  if (!in_stage) return false;
  return revival_last_dead(in_stage, unit_enum::TEAM_ENEMY);
}

bool util_revival::check_revival_skill_use_my_team(stage_ingame_abstract* in_stage, int in_unit_type, int in_unit_index,
                                                   double in_revival_time) {
  (void)in_revival_time;
  if (!is_revival_enable(in_stage)) return false;
  // The controller is told of a hero or pet death before a caster is looked for, so it learns of
  // the death even when nobody can cast.
  if (in_unit_type == unit_enum::UNIT_TYPE_HERO || in_unit_type == unit_enum::UNIT_TYPE_PET) {
    in_stage->controller()->set_unit_dead(in_unit_type, in_unit_index);
  }
  if (in_unit_type < unit_enum::UNIT_TYPE_HERO || in_unit_type > unit_enum::UNIT_TYPE_MONSTER) return false;
  return check_revival_skill_use(unit_enum::TEAM_MY);
}

bool util_revival::check_revival_skill_use_enemy_team(int in_unit_type, int in_unit_index) {
  (void)in_unit_index;
  // The test is a range and so depends on the order of the enum values. Unlike the player's
  // version, this one neither asks the controller for leave nor reports the death to it.
  if (in_unit_type < unit_enum::UNIT_TYPE_HERO || in_unit_type > unit_enum::UNIT_TYPE_MONSTER) return false;
  return check_revival_skill_use(unit_enum::TEAM_ENEMY);
}

bool util_revival::check_revival_skill_use(int in_team) {
  auto& bm = battle_manager::getInstance();
  auto side = bm.get_team(in_team);
  auto* util_team = bm.get_util_team(in_team);
  if (!side || !util_team) return false;
  const int live_count = side->get_alive_unit_count(true, false);
  // The heroine's revival has priority while she is dead. Once its caster qualifies, the outcome
  // of that cast is returned as it is; the general skill gets its turn only when there is no such
  // caster or it may not cast.
  if (side->is_hero_dead()) {
    auto caster = util_team->get_unit_using_skill_index(skill_enum::INDEX_REVIVAL_HERO);
    if (caster && is_enable_revival_skill_use(caster, true, live_count)) return caster->set_skill_state();
  }
  auto caster = util_team->get_unit_using_skill_index(skill_enum::INDEX_REVIVAL);
  if (!caster || !is_enable_revival_skill_use(caster, false, live_count)) return false;
  return caster->set_skill_state();
}

bool util_revival::is_enable_revival_skill_use(const unit_ptr& in_unit, bool in_is_enable_alone, int in_live_count) {
  if (!in_unit || in_unit->is_dead() || !in_unit->is_skill_cooltime_ok() || !in_unit->is_action_enable_state()) {
    return false;
  }
  // A caster not on automatic use, standing as the last unit, may still cast the heroine's
  // revival, which passes true for alone, but not the general one, which passes false. With two
  // units alive it may cast neither.
  return in_unit->is_skill_auto() || (in_is_enable_alone && in_live_count <= 1);
}

}  // namespace vesk::stages::ingame_abstract::util
