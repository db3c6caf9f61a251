// Unit death, revival and the outcome of a battle: the win and loss checks on every
// death, the slow end sequence when the last unit of a side begins to die, the revival
// events and the stage pass.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "common_lib/event/common_event.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/game_note_service.h"
#include "logic/services/registry.h"
#include "logic/util/timeout_obj.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/revival_time/revival_time.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/util/util_revival.h"
#include "stages/ingame_abstract/util/util_revival_opponent.h"

namespace vesk::stages::ingame_abstract {

using logic::battle::battle_manager;
using logic::game::game_enum;
using obj::unit::unit_enum;

namespace {

constexpr int ABILITY_STAGE_PASS_2 = 343;
constexpr int BOSS_STAGE_STEP = 100;
constexpr double STAGE_PASS_CLEAR_DELAY_MS = 1000;

// A probability of 1 or more always passes, 0 or less never, else a uniform draw not
// above it.
bool is_prob_ok(double in_prob) {
  if (in_prob >= 1) return true;
  if (in_prob <= 0) return false;
  return platform::random() <= in_prob;
}

}  // namespace

bool controller_abstract::is_failed(bool in_include_dying) const {
  const auto& side = battle_manager::getInstance().my_team();
  return side && side->get_alive_unit_count(in_include_dying, true) == 0;
}

bool controller_abstract::is_clear(bool in_include_dying) const {
  const auto& side = battle_manager::getInstance().enemy_team();
  return side && side->get_alive_unit_count(in_include_dying, true) == 0;
}

bool controller_abstract::set_unit_dead(int in_unit_type, int in_unit_index) {
  auto* bar = stage_ ? stage_->character_info() : nullptr;
  return bar && bar->set_dead(in_unit_type, in_unit_index);
}

bool controller_abstract::check_slime_exception(double in_elapsed_s) {
  // The rescue is made and reset with the controller but not run, as the kinds expect.
  (void)in_elapsed_s;
  return false;
}

bool controller_abstract::check_fail() {
  // The kind decides whether its current state can fail (its battle state hands the
  // failure on, any other answers false), so units dying together fail it once.
  if (!is_failed(true)) return false;
  return set_fail();
}

bool controller_abstract::check_clear() {
  // Outside battle mode (intro, appearance, result) an enemy death never clears; while
  // the player side is wiped out the failure comes from its own death.
  auto* brain = stage_ ? stage_->brain_abstract() : nullptr;
  if (!brain || !brain->is_battle_mode() || is_failed(true) || !is_clear(true)) return false;
  return set_clear();
}

bool controller_abstract::revival_hero(double in_hp_ratio, int in_team) {
  return util_revival_ && util_revival_->revival_hero(stage_, in_hp_ratio, in_team);
}

void controller_abstract::onUnitDeadIng(int in_side) {
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (!data) return;
  if (in_side == unit_enum::TEAM_MY) {
    if (!is_failed(false)) return;
  } else if (in_side == unit_enum::TEAM_ENEMY) {
    if (!data->is_last_act() || !is_clear(false)) return;
  } else {
    return;
  }
  data->set_is_game_end_ing(true);
  stage_->shake_start();
  // The speed handler sees the end sequence and switches to the slow motion.
  logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_SPEED);
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, true);
}

void controller_abstract::onUnitDead(const battle_manager::unit_dead_data& in_data) {
  if (!stage_) return;
  const int team = in_data.team;
  if (team != unit_enum::TEAM_MY && team != unit_enum::TEAM_ENEMY) return;
  const int unit_type = in_data.unit_type;
  const int unit_index = in_data.unit_index;

  auto& notes = ::vesk::logic::services::game_notes();
  (void)(team == unit_enum::TEAM_MY ? notes.my_unit_dead(unit_type, unit_index)
                                    : notes.enemy_unit_dead(unit_type, unit_index));
  if (team == unit_enum::TEAM_MY) {
    if (!check_fail()) {
      const double revival_time = in_data.revival_time;
      const bool cast =
          util_revival_ && util_revival_->check_revival_skill_use_my_team(stage_, unit_type, unit_index, revival_time);
      if (!cast && util_revival_opponent_) util_revival_opponent_->check_use_enemy_team();
    }
  } else if (!check_clear()) {
    const bool cast = util_revival_ && util_revival_->check_revival_skill_use_enemy_team(unit_type, unit_index);
    if (!cast && util_revival_opponent_) util_revival_opponent_->check_use_my_team();
  }
  battle_manager::getInstance().make_dead_effect(in_data.x, in_data.y, in_data.width, battle_manager::FRAME_MS);
}

void controller_abstract::onRevivalHero(const battle_manager::revival_hero_data& in_data) {
  if (in_data.hp_ratio <= 0) return;
  revival_hero(in_data.hp_ratio, in_data.team);
}

void controller_abstract::onRevivalOne(int in_side) {
  if (!util_revival_) return;
  if (in_side == unit_enum::TEAM_MY) {
    util_revival_->revival_one_my_team(stage_);
  } else {
    util_revival_->revival_one_enemy_team(stage_);
  }
}

void controller_abstract::onRevivalComplete(const unit_ptr& in_unit) {
  if (util_revival_) util_revival_->revival_complete(stage_, in_unit);
}

void controller_abstract::onRevivalOpponent(int in_side) {
  if (!util_revival_opponent_) return;
  if (in_side == unit_enum::TEAM_MY) {
    util_revival_opponent_->revival_my_team();
  } else {
    util_revival_opponent_->revival_enemy_team();
  }
}

void controller_abstract::onHeroRevivalTimeRefresh(double in_seconds) {
  // The countdown shows the whole seconds left, rounded up; -1 (she is back) hides it.
  if (auto* countdown = stage_ ? stage_->revival_time() : nullptr)
    countdown->set_time(static_cast<int>(std::floor(in_seconds + 1)));
}

void controller_abstract::onStagePass() {
  auto* data = stage_ ? stage_->game_data_abstract() : nullptr;
  if (!data) return;
  const int dungeon = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  if (!common_lib::stage::stage_manager::is_dungeon_normal(dungeon)) return;
  auto& dungeons = logic::services::dungeons();
  const int current = dungeons.get_current_stage(dungeon);
  const int best = dungeons.get_max_stage_all_time(dungeon);
  if (current >= best || current % BOSS_STAGE_STEP == 0) return;

  const auto* extra = logic::global_buff::global_buff_ability_manager::getInstance().get_ability_stat_data(
      ABILITY_STAGE_PASS_2, unit_enum::TEAM_MY, dungeon, 1, 999, 1, -1, -1);
  if (extra && is_prob_ok(extra->probability())) {
    const int next = current + 1;
    // Not saved here: the clear saves the dungeon's stage.
    if (next < best && next % BOSS_STAGE_STEP != 0) dungeons.set_current_stage(dungeon, next, false);
  }
  data->set_act(data->max_act());
  obj::team::util::util_enemy_team::getInstance().dead_all();
  if (timeout_obj_) timeout_obj_->set_timeout([this] { set_clear(); }, STAGE_PASS_CLEAR_DELAY_MS);
}

}  // namespace vesk::stages::ingame_abstract
