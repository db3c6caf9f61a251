/*
 * Fills in the framework controller's hooks for the arena fight. State changes go through the
 * stage to its brain: once the reserved units are loaded, the brain moves from making the side to
 * the opponent's arrival. A win or loss is passed on only while the battle state is current, and
 * the battle state then decides the answer.
 */
#include "stages/ingame_abstract/pvp/controller.h"

#include <memory>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/pvp/brain.h"
#include "stages/ingame_abstract/pvp/pvp_enum.h"
#include "stages/ingame_abstract/pvp/stage_pvp_abstract.h"
#include "stages/ingame_abstract/pvp/state/battle/state_battle.h"
#include "stages/ingame_abstract/pvp/util/util_bg_manager/util_bg_manager.h"
#include "stages/ingame_abstract/pvp/util/util_reward.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::pvp {

namespace {
using en = pvp_enum;
// The boss-battle track, whatever the run data says.
constexpr unsigned BGM_BOSS = 4;
constexpr double BGM_VOLUME = 5;
}  // namespace

// Null both without a stage and with a stage of another type, so callers must check the result.
stage_pvp_abstract* controller::stage_concrete() const { return dynamic_cast<stage_pvp_abstract*>(stage()); }

void controller::init_util_reward() { set_util_reward(std::make_shared<util::util_reward>()); }

void controller::init_util_bg_manager() {
  auto planner = std::make_shared<util::util_bg_manager>();
  planner->init();
  set_util_bg_manager(planner);
}

bool controller::add_event() {
  // The base attaches first; if it refuses, no restart listener is added.
  if (!controller_abstract::add_event()) return false;
  // The callback captures a bare this, so its handle must not outlive the controller.
  keep_listener(platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_NEXT_STAGE,
                                 [this](const platform::common_event&) { (void)start_game(true); }));
  // The base's removal drops every kept listener, this one with them.
  return true;
}

void controller::onPlayBgm() { (void)sound::sound_manager::getInstance().play_bgm(BGM_BOSS, BGM_VOLUME); }

void controller::set_visible_ui(bool in_visible, bool in_during_game) {
  auto* s = stage();
  const auto& ui = s ? s->ui_scene_abstract() : nullptr;
  if (!ui) return;
  if (in_during_game)
    ui->set_visible(in_visible);
  else
    ui->set_visible_ui(in_visible);
}

bool controller::process_after_all_reserved_unit_loaded() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  // The run data is not read here, but without it the change is refused.
  if (!b || !s->game_data_abstract()) return false;
  // Only the making of the side goes on to the opponent's arrival: a fight stopped
  // meanwhile (its start refused) stays stopped.
  if (b->current_state_type() != static_cast<int>(en::STATE_MAKE_MONSTER)) return false;
  return b->change_state(en::STATE_READY_ENEMY_APPEAR);
}

// A clear that arrives outside STATE_BATTLE, for instance during the count-down, finds no battle
// state and returns false.
bool controller::set_clear() {
  auto battle =
      std::dynamic_pointer_cast<state::state_battle>(current_state_of_type(static_cast<int>(en::STATE_BATTLE)));
  return battle && battle->set_clear(stage());
}

// Same gate as set_clear: false outside the battle state, otherwise the battle state's own answer.
bool controller::set_fail() {
  auto battle =
      std::dynamic_pointer_cast<state::state_battle>(current_state_of_type(static_cast<int>(en::STATE_BATTLE)));
  return battle && battle->set_fail(stage());
}

}  // namespace vesk::stages::ingame_abstract::pvp
