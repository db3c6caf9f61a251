/*
 * Plans an act's enemy wave, reserves it on the enemy side and has it loaded. Entering empties
 * that side and makes the first attempt through the loader; each frame scrolls the ground if the
 * party was running and counts the time waited. When the wait runs out, the reservations are
 * thrown away and the wave is made again without the loader. No state change is made here, so this
 * state simply goes on until it is left from outside.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_make_monster_abstract.h"

#include <any>

#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/monster_big/logic/data/monster_big_layer_data.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

bool state_make_monster_abstract::reserve_big(stage_dungeon_normal_abstract& in_stage, const entry& in_entry,
                                              int in_lv) {
  auto cs = in_stage.character_scene();
  if (!cs || !cs->enemy_team() || in_lv < 1) return false;
  const auto& layer = cs->character_layer();
  character::character_layer::container_ptr parts;
  if (layer) parts = big_parts_behind_party() ? layer->layer_monster_big_obj_btm() : layer->layer_monster_big_obj();
  return cs->enemy_team()->add_reserve_item(
      in_entry.unit_type, in_entry.index, in_lv, 0, 0, 0,
      std::any(obj::monster_big::logic::data::monster_big_layer_data(in_stage.monster_big_body_scene(), parts)));
}

int state_make_monster_abstract::reserve_wave(const std::vector<entry>& in_wave,
                                              const std::function<bool(const entry&)>& in_big,
                                              const std::function<bool(const entry&)>& in_monster) {
  int held = 0;
  int refused_big = 0;
  for (const auto& e : in_wave) {
    if (e.unit_type == UNIT_TYPE_MONSTER_BIG) {
      if (in_big(e))
        ++held;
      else
        ++refused_big;
      continue;
    }
    if (e.only_if_big_refused) {
      if (refused_big < 1) continue;
      --refused_big;
    }
    if (in_monster(e)) ++held;
  }
  return held;
}

// Shared by the first attempt and the rebuild. It answers false if the stage, its data or the
// enemy side is missing, or if the plan is empty; otherwise the loader's answer decides, not the
// number of reservations that held.
bool state_make_monster_abstract::make_wave(common_lib::state::state_owner* in_owner, bool in_use_loader) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto cs = stage ? stage->character_scene() : nullptr;
  if (!data || !cs || !cs->enemy_team()) return false;
  const int s = wave_stage(*data);
  const auto wave = wave_of(*data, s);
  if (wave.empty()) return false;
  const int lv = enemy_level_of_stage(s);
  constexpr int team = obj::unit::unit_enum::TEAM_ENEMY;
  (void)reserve_wave(
      wave, [&](const entry& e) { return reserve_big(*stage, e, lv); },
      [&](const entry& e) {
        return util_make_monster_.add_reserve(team, e.unit_type, e.index, lv, 0, 0, 0, e.ingame_type,
                                              e.change_unit_type, e.change_unit_index, -1, -1, -1);
      });
  return util_make_monster_.load_enemy(stage, in_use_loader);
}

void state_make_monster_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  speed_ = logic::battle::battle_manager::getInstance().game_speed_multiply(dungeon_normal_enum::RUN_VEL);
  time_ = 0;
  // The ground scrolls on only when the run state came just before; after any other state the
  // party stands and the ground must too.
  is_move_land_ = b->prev_state_type() == dungeon_normal_enum::STATE_RUN;
  util_make_monster_.reset_enemy();
  // A wave that cannot be built is traced; the state stays and the rebuild retries.
  if (!make_wave(in_owner, true)) platform::trace_tagged_line(error_, tag_);
}

void state_make_monster_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  if (is_move_land_) {
    // The speed is positive and the land moves left, hence the minus sign.
    stage->controller()->move_land(-speed_ * in_elapsed);
    stage->update_bg(in_elapsed);
    stage->update_bg_effect(in_elapsed);
  }
  // The wait is counted with the game manager's elapsed time, while the scroll above uses
  // in_elapsed.
  time_ += logic::game::game_manager::getInstance().elapsed_time();
  if (time_ <= rebuild_after_s()) return;
  // Starting again from 0 gives every rebuild the full wait, so a wave that keeps failing is
  // retried at intervals and not on each frame.
  time_ = 0;
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) {
    // Units and reservations of the last attempt must go first, or the rebuild would add a second
    // wave to them.
    cs->enemy_team()->clear_items();
    cs->enemy_team()->reset_reserve_data();
  }
  if (!make_wave(in_owner, false)) platform::trace_tagged_line(error_, tag_);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
