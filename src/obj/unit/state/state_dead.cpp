/*
 * Takes a dead unit out of the battle in one pass on entry: strips and hides it, records the death
 * with its side and the battle manager, then asks for a reward. Nothing happens per frame or on
 * leaving. check_make_reward is static and uses only the unit and the battle manager, so it needs
 * no state object.
 */
#include "obj/unit/state/state_dead.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::unit::state {

void state_dead::on_enter(unit& in_unit) {
  in_unit.reset_buff();
  in_unit.reset_cooltime();
  in_unit.ani_idle();
  in_unit.reset_model(true);
  in_unit.hide(false);
  auto& bm = logic::battle::battle_manager::getInstance();
  auto side = bm.get_team(in_unit.team());
  // Without a side the unit is already hidden, but nothing is counted, announced or rewarded.
  if (!side) return;
  if (!common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_pvp() &&
      in_unit.unit_type() == unit_enum::UNIT_TYPE_MONSTER && in_unit.team() == unit_enum::TEAM_ENEMY)
    logic::services::monsters().add_count(in_unit.index(), 1, false);
  side->add_dead_index(in_unit.unit_type(), in_unit.index(), in_unit.lv());
  bm.set_unit_remove(in_unit.shared_unit());
  bm.dispatch_dead(in_unit.unit_type(), in_unit.index(), in_unit.center_x(), in_unit.center_y(), in_unit.team(), -1,
                   in_unit.width());
  check_make_reward(in_unit);
}

void state_dead::on_execute(unit&, double) {}
void state_dead::on_exit(unit&) {}

bool state_dead::check_make_reward(unit& in_unit) {
  if (in_unit.team() != unit_enum::TEAM_ENEMY) return false;
  if (in_unit.unit_type() == unit_enum::UNIT_TYPE_GAME_OBJ ||
      in_unit.unit_type() == unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ)
    return false;
  auto& bm = logic::battle::battle_manager::getInstance();
  auto side = bm.enemy_team();
  if (!side) return false;
  // Fewer than one unit counted alive marks the reward as the last; on_enter asks only after
  // set_unit_remove.
  const bool is_last = side->get_alive_unit_count(true, false) < 1;
  return bm.make_reward(in_unit.center_x(), in_unit.center_y(), in_unit.is_boss(), is_last, in_unit.unit_type(),
                        in_unit.index());
}

}  // namespace vesk::obj::unit::state
