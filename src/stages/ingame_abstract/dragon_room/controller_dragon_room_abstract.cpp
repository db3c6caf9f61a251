/*
 * Connects a dragon room stage's events and end-of-fight requests to its brain. The next-stage
 * event goes to start_game, and a clear or a failure goes to the fight state that running_battle
 * finds at that moment. No state pointer is kept between calls, so a request made outside the
 * fight answers false.
 */
#include "stages/ingame_abstract/dragon_room/controller_dragon_room_abstract.h"

#include <memory>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/event_dispatcher.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dragon_room/state/state_battle_abstract.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::dragon_room {

namespace {
constexpr int DRAGON_ROOM_BGM_VOLUME = 5;

// The fight state while it runs, else null.
std::shared_ptr<state::state_battle_abstract> running_battle(stage_ingame_abstract* in_stage) {
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  // The cast gives null for a state of another type as well as for no state, so callers need one
  // test.
  return b ? std::dynamic_pointer_cast<state::state_battle_abstract>(b->current_state()) : nullptr;
}
}  // namespace

bool controller_dragon_room_abstract::add_event() {
  if (!controller_abstract::add_event()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  // The callback captures this, so the listener must not outlive the controller.
  keep_listener(
      platform::listen(hub, logic::game::game_enum::EVENT_NEXT_STAGE, [this](const auto&) { (void)start_game(true); }));
  return true;
}

void controller_dragon_room_abstract::onPlayBgm() {
  if (!stage()) return;
  sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_INGAME_BOSS, DRAGON_ROOM_BGM_VOLUME);
}

void controller_dragon_room_abstract::set_visible_ui(bool in_visible, bool in_during_game) {
  show_ui_scene(in_visible, in_during_game);
}

bool controller_dragon_room_abstract::set_clear() {
  auto battle = running_battle(stage());
  return battle && battle->set_clear(stage());
}

bool controller_dragon_room_abstract::set_fail() {
  auto battle = running_battle(stage());
  return battle && battle->set_fail(stage());
}

bool controller_dragon_room_abstract::process_after_all_reserved_unit_loaded() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  // Units that finish loading in mid-battle must not send the brain back to the appearance state.
  if (!b || b->is_battle_mode()) return false;
  return b->set_monster_appear_state();
}

}  // namespace vesk::stages::ingame_abstract::dragon_room
