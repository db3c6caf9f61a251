/*
 * Turns a swing into a summon. attack_ready() checks the cap and starts the attack animation;
 * attack_start(), or attack_ready() itself when there is no animation, then calls
 * make_obj_of_kind(), which ends in make_obj(). The cap is checked again in make_obj(), because
 * the count can change while the animation runs.
 */
#include "obj/unit/attack/make/unit_attack_monster_make.h"

#include <algorithm>
#include <cmath>

#include "logic/battle/battle_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::attack {

unit_attack_monster_make::unit_attack_monster_make(unit* in_unit, int in_monster_index, int in_max_count,
                                                   int in_max_count_one_time)
    : unit_attack_abstract(in_unit),
      monster_index_(in_monster_index),
      max_count_(in_max_count),
      max_count_one_time_(in_max_count_one_time) {}

// Matches on both the monster index and this unit's id in the team's monster list. A missing unit
// or list counts as 0.
int unit_attack_monster_make::same_count() const {
  if (!unit_) return 0;
  auto list = logic::battle::battle_manager::getInstance().get_monster_list_using_team(unit_->team());
  return list ? list->get_same_unit_count(monster_index_, unit_->id()) : 0;
}

bool unit_attack_monster_make::has_enough_count() const { return same_count() >= max_count_; }

bool unit_attack_monster_make::attack_ready(const unit_ptr&) {
  if (!unit_ || unit_->is_dead() || has_enough_count()) return false;
  if (unit_->ani_attack_start()) return true;  // the summon happens at "attack"
  make_obj_of_kind();
  // Without an animation the summon has just been made, so the unit goes straight back to idle;
  // the summon's own result is not passed on.
  unit_->ani_idle();
  return true;
}

bool unit_attack_monster_make::attack_start(bool, int) { return make_obj_of_kind(); }

bool unit_attack_monster_make::make_obj(double in_atk, double in_skill_atk, double in_def, double in_skill_def,
                                        double in_hp) {
  auto& bm = logic::battle::battle_manager::getInstance();
  if (!unit_) return false;
  auto list = bm.get_monster_list_using_team(unit_->team());
  if (!list) return false;
  // With a cap of 2 and one alive, one place is free; a cap of two per swing then leaves it at 1.
  int free = max_count_ - same_count();
  if (free < 1) return false;
  // A negative count per swing means no limit besides the free places.
  if (max_count_one_time_ >= 0) free = std::min(free, max_count_one_time_);
  auto& um = unit_manager::getInstance();
  const double x = is_forward() ? um.new_pos_x_from_unit_forward(unit_) : um.new_pos_x_from_unit(unit_);
  // The two edges of the group start at the unit and move outwards as summons are placed.
  double upper = unit_->y(), lower = unit_->y();
  auto* side = bm.get_util_team(unit_->team());
  const auto* record = um.get_unit_local_data(2, monster_index_);
  const stat::unit_base_stat* base = record ? record->base_stat() : nullptr;
  auto& monsters = ::vesk::logic::services::monsters();
  for (int i = 0; i < free; ++i) {
    if (!side || !base) continue;  // no home position can be found: skip this summon
    // Even turns search upwards and odd turns downwards. For a unit at y 100 the first search
    // starts at 90 and the second at 110; the third starts 10 above the place the first one got.
    const bool up = i % 2 == 0;
    const double start = up ? upper - 10 : lower + 10;
    // Only the y of the found position is used; the summon keeps the untruncated x worked out
    // above.
    const auto pos = side->find_home_pos(base->pos_type(), base->range(), base->range_offset(), std::trunc(x),
                                         std::trunc(start), up ? -1 : 1);
    monsters.make_monster_using_summon({.monster_index = monster_index_,
                                        .x = x,
                                        .y = pos.y,
                                        .maker = unit_,
                                        .list = list.get(),
                                        .attack_add = in_atk,
                                        .skill_attack_add = in_skill_atk,
                                        .defence_add = in_def,
                                        .skill_defence_add = in_skill_def,
                                        .hp_add = in_hp});
    (up ? upper : lower) = pos.y;
  }
  // True says there was a free place, not that a monster appeared: skipped summons end here too.
  return true;
}

}  // namespace vesk::obj::unit::attack
