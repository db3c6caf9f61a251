/*
 * Puts summoned objects on a side's list. make_default_game_obj works out the list, position and
 * maker stats from a unit and passes them to make_game_obj, which adds the side's global buffs,
 * reads the maker's damage reduction and has the list build the object. Callers that already know
 * the position and stats can use make_game_obj directly.
 */
#include "obj/game_obj/ui/util_game_obj.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/data/game_obj_enum.h"
#include "obj/game_obj/logic/util/game_obj_manager.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::game_obj::ui {

namespace {

using ::vesk::obj::unit::unit_enum;

constexpr int ABILITY_SLIME_STAT_ADD = 288;
constexpr int ABILITY_SUMMON_STAT_ADD_EXCEPT_SLIME = 290;
constexpr int ABILITY_SUMMON_ATK_ADD = 354;
constexpr int ABILITY_SUMMON_DEF_ADD = 355;
constexpr int ABILITY_ATTACK_HURT_DAMAGE_REDUCE_SUMMON = 373;
constexpr int ABILITY_SUMMON_STAT_ADD = 374;
constexpr double BESIDE_DISTANCE = 100;
constexpr int HOME_ROW_SEARCH_STEP = -10;

}  // namespace

util_game_obj& util_game_obj::getInstance() {
  static util_game_obj instance;
  return instance;
}

bool util_game_obj::make_game_obj(int in_index, int in_maker_id, int in_lv, int in_reinforcement_lv,
                                  int in_transcedence_lv, int in_star, double in_x, double in_y, game_obj_list* in_list,
                                  stats in_unit_stats, double in_live_duration, std::any in_additional_info,
                                  stats in_buff_ratios, bool, bool in_use_stat_ratio,
                                  const ::vesk::obj::unit::unit* in_maker) const {
  // A negative index or a null list ends here, before the list's team is read for the buffs.
  if (in_index < 0 || !in_list) return false;
  const int stage = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const auto& buffs = ::vesk::logic::global_buff::global_buff_ability_manager::getInstance();
  // Reads one ability's ratio for the list's team, not the maker's, at the current stage.
  auto side = [&](int in_ability) { return buffs.get_ratio(in_ability, stage, in_list->team(), 999, 1, -1, -1); };
  // Two ratios make up the bonus: the one for all summons and either the slime one or the one for
  // the rest. With 0.1 for all and 0.2 for slimes, a slime king gets 0.3 on every stat; a summon
  // attack ratio of 0.05 then brings its attack to 0.35.
  const double bonus = side(ABILITY_SUMMON_STAT_ADD) + side(in_index == logic::data::game_obj_enum::INDEX_SLIME_KING
                                                                ? ABILITY_SLIME_STAT_ADD
                                                                : ABILITY_SUMMON_STAT_ADD_EXCEPT_SLIME);
  // in_buff_ratios is a copy, so these sums do not reach the caller's value.
  in_buff_ratios.attack += bonus + side(ABILITY_SUMMON_ATK_ADD);
  in_buff_ratios.defence += bonus + side(ABILITY_SUMMON_DEF_ADD);
  in_buff_ratios.skill_attack += bonus;
  in_buff_ratios.skill_defence += bonus;
  in_buff_ratios.hp += bonus;

  double reduction = 0;
  if (in_maker && in_maker->ability_data()) {
    reduction = in_maker->ability_data()->get_ratio(ABILITY_ATTACK_HURT_DAMAGE_REDUCE_SUMMON, true);
    // A negative ratio counts as 0, the same as having no maker or no ability data.
    if (reduction < 0) reduction = 0;
  }
  // False can also mean an object that stays in the list but could not go on its layer, so it does
  // not prove that nothing was added.
  return in_list->make_item(in_index, in_maker_id, in_lv, in_reinforcement_lv, in_transcedence_lv, in_star, in_x, in_y,
                            in_use_stat_ratio, in_unit_stats, in_buff_ratios, in_live_duration, false,
                            std::move(in_additional_info), true, reduction) != nullptr;
}

bool util_game_obj::make_default_game_obj(int in_index, ::vesk::obj::unit::unit* in_unit, double in_y,
                                          double in_live_duration, std::any in_additional_info) const {
  if (in_index < 0 || !in_unit || !in_unit->stat()) return false;
  auto& bm = ::vesk::logic::battle::battle_manager::getInstance();
  const int team = in_unit->team();
  // The cast gives null for a missing list as well as for one of another type; both are caught
  // below.
  auto* list = dynamic_cast<game_obj_list*>(
      (team == unit_enum::TEAM_MY ? bm.my_game_obj_list() : bm.enemy_game_obj_list()).get());
  auto* util_team = bm.get_util_team(team);
  auto row = logic::util::game_obj_manager::getInstance().get_data(in_index);
  if (!list || !util_team || !row || !row->base_stat()) return false;
  // The summon stands 100 beyond the unit's edge: left of it for the player's side (left edge 300
  // gives x 200), right of it for the other (right edge 500 gives x 600).
  const double x = team == unit_enum::TEAM_MY ? in_unit->left() - BESIDE_DISTANCE : in_unit->right() + BESIDE_DISTANCE;
  // The row's position type and range decide the standing place, with in_y passed as the wish.
  const double y =
      util_team->find_home_pos_y(row->base_stat()->pos_type(), row->base_stat()->range(), in_y, HOME_ROW_SEARCH_STEP);
  const auto* st = in_unit->stat();
  // The values are matched by position: attack, skill attack, defence, skill defence, hp. Changing
  // the order would swap stats without an error.
  const stats maker{st->origin_attack_add_infinity(), st->origin_skill_attack_add_infinity(), st->origin_defence(),
                    st->origin_skill_defence(), in_unit->max_hp()};
  // The buff ratios start empty and get the side's bonuses in make_game_obj. The true flag turns
  // on the stat ratios, and the unit is passed again for its damage reduction.
  return make_game_obj(in_index, in_unit->id(), in_unit->lv(), 0, 0, 0, x, y, list, maker, in_live_duration,
                       std::move(in_additional_info), {}, false, true, in_unit);
}

}  // namespace vesk::obj::game_obj::ui
