/*
 * Makes the boss of the watched dungeon and keeps trying while the state lasts. Entry clears the
 * maker and makes a first attempt through the loader; if that is refused the player is sent out of
 * the stage. After that a timer clears the enemy team and makes the boss again without the loader
 * each time it runs out. Both ways go through make_boss, which reads the dungeon's data afresh.
 */
#include "stages/dungeon_expedition/state/state_make_monster.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/data/expedition_data.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/team/enemy_team.h"
#include "platform/core/trace.h"
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"
#include "stages/dungeon_expedition/state/expedition_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_expedition::state {

namespace {
constexpr const char* TAG = "dungeon_expedition state_make_monster";
constexpr int TEAM_ENEMY = 2;
constexpr int UNIT_TYPE_MONSTER = 2;
constexpr int INGAME_TYPE_BOSS = 1;
}  // namespace

// True only when the boss has been reserved and the load was accepted. Each missing piece returns
// false before anything is reserved, and the caller decides what a failure means.
bool state_make_monster::make_boss(common_lib::state::state_owner* in_owner, bool in_use_loader) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data) return false;
  const int32_t dungeon = watched_dungeon();
  const auto row = contents::expedition::logic::expedition_manager::getInstance().get_data(dungeon);
  const auto* info = contents::dungeon::logic::dungeon_info_manager::getInstance().get_expedition_info(dungeon);
  // A negative monster index counts as no boss, and without the expedition info there is no hp to
  // give it.
  if (!row || row->monster_index < 0 || !info) return false;
  const int lv = data->stage_level();
  // Stage levels start at 1; a lower one means there is no usable level for the boss.
  if (lv < 1) return false;
  // The hp comes from the expedition's record at the moment of the call, so damage from earlier
  // fights carries over into this one and also into a retry.
  if (!util_make_monster_.add_reserve(TEAM_ENEMY, UNIT_TYPE_MONSTER, row->monster_index, lv, 0, 0, 0, INGAME_TYPE_BOSS,
                                      -1, -1, info->hp(), -1, -1))
    return false;
  return util_make_monster_.load_enemy(stage, in_use_loader);
}

void state_make_monster::enter(common_lib::state::state_owner* in_owner) {
  time_ = 0;
  (void)util_make_monster_.reset_enemy();
  if (make_boss(in_owner, true)) return;
  // Without a boss there is nothing to watch: back to the world instead of waiting.
  platform::trace(TAG, "make monster error!");
  (void)logic::game::game_etc_manager::getInstance().exit_ingame();
}

void state_make_monster::execute(common_lib::state::state_owner* in_owner, double) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  // Counts the game manager's elapsed time; the elapsed value handed to the state is ignored.
  time_ += logic::game::game_manager::getInstance().elapsed_time();
  // Exactly 20 s still waits; the retry comes on the first frame beyond it.
  if (time_ <= DURATION) return;
  time_ = 0;
  // What the earlier attempt left on the enemy team is cleared first, so the new boss does not
  // join an old one.
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) {
    (void)cs->enemy_team()->clear_items();
    (void)cs->enemy_team()->reset_reserve_data();
  }
  // Unlike on entry, a failed retry does not leave the stage. The timer is already back at 0, so
  // the next attempt follows after another 20 s.
  if (!make_boss(in_owner, false)) platform::trace(TAG, "make monster retry failed");
}

}  // namespace vesk::stages::dungeon_expedition::state
