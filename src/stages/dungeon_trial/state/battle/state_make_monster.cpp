/*
 * Reserves the enemies of the current act, has them loaded and starts over if the state is still
 * running after DURATION. enter() and execute() both go through make_monster(), which works out
 * one level for the act, reserves the dragon on boss acts, adds the other monsters and then calls
 * load_enemy. Nothing here changes the state, so the retries go on until something outside moves
 * the brain on.
 */
#include "stages/dungeon_trial/state/battle/state_make_monster.h"

#include <any>
#include <cmath>
#include <stdexcept>

#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster_big/logic/data/monster_big_layer_data.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_trial::state {

using en = dungeon_trial_enum;

// The level depends on more than the two arguments: whether the intro tutorial is playing is read
// at the time of the call.
int state_make_monster::calc_enemy_lv(int in_stage_lv, int in_act) {
  return en::enemy_level(in_stage_lv, in_act,
                         logic::services::tutorial().is_playing(tutorial::tutorial_enum::TYPE_TRIAL_INTRO));
}

// The pool is a copy, so erasing from it leaves the caller's list alone. Passing in the draw makes
// the result repeatable: with the pool {3, 14, 7} and draws of 0.5 and 0.9, 0.5 x 3 = 1.5 lands on
// 14 at position 1 and adds nothing, then 0.9 x 3 = 2.7 takes position 2, and the result is {7}.
std::vector<int> state_make_monster::draw_bosses(std::vector<int> in_pool, const std::function<double()>& in_draw) {
  std::vector<int> out;
  for (int i = 0; i < en::BOSS_DRAW_COUNT; ++i) {
    if (in_pool.empty()) break;
    auto at = static_cast<std::size_t>(std::floor(in_draw() * static_cast<double>(in_pool.size())));
    // A draw of exactly 1.0 would give a position one past the end, so it is pulled back to the
    // last entry.
    if (at >= in_pool.size()) at = in_pool.size() - 1;
    const int index = in_pool[at];
    // The skipped draw still uses up its turn, so the result can be shorter than BOSS_DRAW_COUNT
    // even with a full pool.
    if (index == en::MONSTER_NOT_DRAWN) continue;
    in_pool.erase(in_pool.begin() + static_cast<std::ptrdiff_t>(at));
    out.push_back(index);
  }
  return out;
}

std::vector<int> state_make_monster::get_enemy_index(int in_act) {
  if (in_act == 1) return {en::HORDE.begin(), en::HORDE.end()};
  auto pool = obj::monster::logic::data::local_data::getInstance().get_boss_index_vec(true, false);
  // A missing boss list counts as an empty pool and gives no bosses.
  return draw_bosses(pool ? *pool : std::vector<int>{}, [] { return platform::random(); });
}

bool state_make_monster::make_boss(stage_dungeon_trial& in_stage, int in_lv) {
  auto cs = in_stage.character_scene();
  if (!cs || !cs->enemy_team()) return false;
  const auto& layer = cs->character_layer();
  return cs->enemy_team()->add_reserve_item(
      en::UNIT_TYPE_MONSTER_BIG, en::MONSTER_BIG_DRAGON, in_lv, 0, 0, 0,
      std::any(obj::monster_big::logic::data::monster_big_layer_data(
          in_stage.monster_big_body_scene(), layer ? layer->layer_monster_big_obj() : nullptr)));
}

bool state_make_monster::make_normal_monster(int in_lv, int in_act) {
  bool any = false;
  for (const int index : get_enemy_index(in_act)) {
    if (index < 0) continue;
    // The |= runs the call for every index; a short-circuit || would stop reserving after the
    // first success.
    any |= util_make_monster_.add_reserve(obj::unit::unit_enum::TEAM_ENEMY, en::UNIT_TYPE_MONSTER, index, in_lv, 0, 0,
                                          0, 0, -1, -1, -1, -1, -1);
  }
  return any;
}

bool state_make_monster::make_monster(stage_dungeon_trial& in_stage, bool in_use_loader) {
  auto* data = in_stage.game_data_abstract();
  if (!data) return false;
  const int act = data->act();
  const int lv = calc_enemy_lv(trial_stage_lv(), act);
  // The results of the two reserving steps are dropped, since an act may have no drawn boss at
  // all; only load_enemy decides success.
  if (data->is_boss_appear_act()) (void)make_boss(in_stage, lv);
  (void)make_normal_monster(lv, act);
  return util_make_monster_.load_enemy(&in_stage, in_use_loader);
}

void state_make_monster::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  if (!stage) return;
  total_time_ = 0;
  util_make_monster_.reset_enemy();
  // A failed first attempt throws, while a failed retry in execute() is ignored and simply tried
  // again after the next DURATION.
  if (!make_monster(*stage, true)) throw std::logic_error("[dungeon_trial state_make_monster] make monster error!");
}

void state_make_monster::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = trial_stage_of(in_owner);
  if (!stage) return;
  stage->update_bg(in_elapsed);
  // The wait uses the game manager's elapsed time and not in_elapsed, which only moves the
  // background here.
  total_time_ += logic::game::game_manager::getInstance().elapsed_time();
  if (total_time_ <= DURATION) return;
  total_time_ = 0;
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) {
    // Both the made enemies and the reserve are emptied first, or the new pass would add its
    // enemies to the old ones. The bosses are drawn afresh, so a retry can bring different ones.
    cs->enemy_team()->clear_items();
    cs->enemy_team()->reset_reserve_data();
  }
  (void)make_monster(*stage, false);
}

}  // namespace vesk::stages::dungeon_trial::state
