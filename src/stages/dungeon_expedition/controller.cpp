/*
 * Drives the expedition fight from the loaded boss to its saved hp. Once the reserved units are
 * loaded, the boss gets its multiplied hp and any hp left from the dungeon record, and the brain
 * then moves to the monster's appearance. Saving goes the other way: the live boss's hp is written
 * into the same record, found by the current stage id. Clearing is handed to the battle state, and
 * the scenery planner and music are supplied here too.
 */
#include "stages/dungeon_expedition/controller.h"

#include <memory>

#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "sound/sound_manager.h"
#include "stages/dungeon_expedition/state/state_battle.h"
#include "stages/dungeon_expedition/util/util_bg_manager.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/util/util_reward_abstract.h"

namespace vesk::stages::dungeon_expedition {

namespace {
constexpr int BGM_INGAME = 2;
constexpr double BGM_VOLUME = 5;
}  // namespace

void controller::init_util_reward() {
  set_util_reward(std::make_shared<ingame_abstract::util::util_reward_abstract>());
}

void controller::init_util_bg_manager() {
  // The planner is initialised before it is handed over, so the controller never holds one that is
  // not set up.
  auto planner = std::make_shared<util::util_bg_manager>();
  planner->init();
  set_util_bg_manager(planner);
}

void controller::onPlayBgm() { (void)sound::sound_manager::getInstance().play_bgm(BGM_INGAME, BGM_VOLUME); }

void controller::set_visible_ui(bool in_visible, bool in_during_game) { show_ui_scene(in_visible, in_during_game); }

// Works only in battle mode and when the current state really is a state_battle; with no stage, no
// brain or another state it returns false and nothing is cleared.
bool controller::set_clear() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  if (!b || !b->is_battle_mode()) return false;
  auto battle = std::dynamic_pointer_cast<state::state_battle>(b->current_state());
  return battle && battle->set_clear(s);
}

bool controller::process_after_all_reserved_unit_loaded() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  // In battle mode the fight is already under way, so late loads must not touch the boss's hp or
  // restart the appearance.
  if (!b || !s->game_data_abstract() || b->is_battle_mode()) return false;
  (void)apply_boss_hp();
  // Comes after apply_boss_hp(), so the boss already has its final hp when it appears. A failed hp
  // step does not stop the appearance.
  return b->set_monster_appear_state();
}

// Multiplies the origin hp in place, so run it once per boss: with a multiplier of 3, an origin hp
// of 1000 becomes 3000, and a second run would make it 9000.
bool controller::apply_boss_hp() {
  auto* s = stage();
  const auto cs = s ? s->character_scene() : nullptr;
  const auto side = cs ? cs->enemy_team() : nullptr;
  const auto boss = side ? side->get_boss() : nullptr;
  auto* st = boss ? boss->stat() : nullptr;
  auto* data = boss ? boss->data() : nullptr;
  const int32_t dungeon = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const auto* info = contents::dungeon::logic::dungeon_info_manager::getInstance().get_expedition_info(dungeon);
  if (!st || !data || !info || !s->game_data_abstract()) return false;
  // The background run fights a boss whose hp is multiplied at high levels; the watched
  // boss is the same boss, so it keeps that hp and the hp the run left it with.
  const int32_t multiplier =
      contents::expedition::api::expedition_info::hp_multiplier(dungeon, s->game_data_abstract()->stage_level());
  if (multiplier > 1) {
    (void)st->set_origin_hp(st->origin_hp() * multiplier);
    (void)data->reset_hp(st->hp());
  }
  // With a maximum of 3000, a recorded 2500 is taken over, while 0 or 3200 is ignored and the boss
  // keeps the hp it has. The multiplier must therefore be applied first, as it raises this limit.
  if (info->hp() >= 1 && info->hp() <= data->max_hp()) data->set_hp(info->hp());
  (void)boss->refresh_hp_gauge();
  return true;
}

// Returns true even when no boss or record is there to save; both results are dropped.
bool controller::save_basic_info() {
  (void)controller_abstract::save_basic_info();
  (void)save_expedition_info();
  return true;
}

bool controller::save_expedition_info() {
  auto* s = stage();
  const auto cs = s ? s->character_scene() : nullptr;
  const auto side = cs ? cs->enemy_team() : nullptr;
  const auto boss = side ? side->get_boss() : nullptr;
  if (!boss) return false;
  const double hp = boss->hp();
  // A unit holds 1 hp until its stats are applied: that is no hp of the fight.
  if (hp == 1) return false;
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  auto* info = records.get_expedition_info(
      static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id()));
  if (!info) return false;
  info->set_hp(hp);
  // A dead boss's 0 is stored and saved, but the record is refreshed only while the boss lives.
  if (hp > 0) (void)info->refresh();
  records.save();
  return true;
}

}  // namespace vesk::stages::dungeon_expedition
