/*
 * Ties the game-wide start and next-stage events to an act dungeon's run and passes outcomes on to
 * the objects that handle them. Both events end in start_game, told apart by its flag. Clear and
 * fail go to the battle state, and the end of unit loading moves the brain on to the monsters'
 * appearance.
 */
#include "stages/ingame_abstract/act_dungeon/controller_act_dungeon_abstract.h"

#include <memory>
#include <string>

#include "common_lib/event/common_event.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "stages/ingame_abstract/act_dungeon/act_dungeon_enum.h"
#include "stages/ingame_abstract/act_dungeon/state/act_states.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::ingame_abstract::act_dungeon {

namespace {
using act_en = act_dungeon_enum;
}  // namespace

bool controller_act_dungeon_abstract::add_event() {
  // The base goes first: if it refuses, neither listener is added.
  if (!controller_abstract::add_event()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  // The callbacks capture this, so the listeners must not outlast the controller.
  keep_listener(platform::listen(hub, logic::game::game_enum::EVENT_START,
                                 [this](const platform::common_event& e) { on_start(e); }));
  keep_listener(platform::listen(hub, logic::game::game_enum::EVENT_NEXT_STAGE,
                                 [this](const platform::common_event&) { (void)start_game(true); }));
  return true;
}

void controller_act_dungeon_abstract::on_start(const platform::common_event& in_event) {
  const bool* reset_first = common_lib::event::event_data_as<bool>(in_event);
  // An event without a bool in its data is ignored altogether. With false the run data stays as it
  // is, with true it is reset.
  if (!reset_first) return;
  auto* data = stage() ? stage()->game_data_abstract() : nullptr;
  if (!data) return;
  // The reset has to come before start_game, or the new game would begin on the data of the
  // previous run.
  if (*reset_first) data->reset();
  (void)start_game(false);
}

void controller_act_dungeon_abstract::set_visible_ui(bool in_visible, bool in_during_game) {
  show_ui_scene(in_visible, in_during_game);
}

// Makes no reward whatever the arguments are and returns false each time. Its one effect is to
// mark the ad reward as gained, and the mark is set only if it was not set before.
bool controller_act_dungeon_abstract::make_reward(int, int, double, double, double, int, double, bool, const std::any&,
                                                  bool in_is_ad_reward) {
  auto* data = stage() ? stage()->game_data_abstract() : nullptr;
  if (in_is_ad_reward && data && !data->did_gain_ad_reward()) data->set_did_gain_ad_reward(true);
  return false;
}

bool controller_act_dungeon_abstract::set_clear() {
  // The cast gives null unless a battle state was found, and the call then returns false without
  // clearing anything.
  auto battle = std::dynamic_pointer_cast<state::state_battle>(current_state_of_type(act_en::STATE_BATTLE));
  return battle && battle->set_clear(stage());
}

bool controller_act_dungeon_abstract::set_fail() {
  auto battle = std::dynamic_pointer_cast<state::state_battle>(current_state_of_type(act_en::STATE_BATTLE));
  return battle && battle->set_fail(stage());
}

bool controller_act_dungeon_abstract::process_after_all_reserved_unit_loaded() {
  auto* b = stage() ? stage()->brain_abstract() : nullptr;
  // Units can finish loading in the middle of a fight; changing state then would pull the brain
  // out of battle, so the call is refused.
  if (!b || b->is_battle_mode()) return false;
  return b->set_monster_appear_state();
}

bool controller_act_dungeon_abstract::set_stage_text() {
  auto* s = stage();
  auto* hud = s ? s->hud_btm() : nullptr;
  auto* data = s ? s->game_data_abstract() : nullptr;
  if (!hud || !data) return false;
  auto& texts = logic::lang::lang_manager::getInstance();
  // The act number is wrapped in colour FFFF00 before it fills the translated text, so only the
  // number is coloured by this call.
  return hud->set_profile_text_btm(
      logic::lang::lang_manager::fill(texts.get_text(logic::lang::lang_enum::ACT),
                                      {ui::util::gpu::util::str_html_text(std::to_string(data->act()), "FFFF00")}));
}

std::string controller_act_dungeon_abstract::loading_img_path() const {
  return logic::game::game_enum::loading_img_path();
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon
