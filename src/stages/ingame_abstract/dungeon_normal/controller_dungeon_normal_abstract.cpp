/*
 * Turns start events into runs and passes a loaded wave, a clear or a failure on to the brain.
 * onStart calls the overridden start_game, so a successful start also goes through check_review
 * and may leave the new run paused behind the popup. play_count_ lives in the controller and
 * spaces out the save syncs.
 */
#include "stages/ingame_abstract/dungeon_normal/controller_dungeon_normal_abstract.h"

#include <memory>

#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/anim/juggler.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/state_battle_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager.h"
#include "stages/ingame_abstract/util/util_reward.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {

namespace {
using logic::game::game_enum;
// The finished-tutorial id that marks the review prompt as shown.
constexpr int REVIEW_TUTORIAL_ID = 1000;
}  // namespace

void controller_dungeon_normal_abstract::init_util_reward() {
  set_util_reward(std::make_shared<ingame_abstract::util::util_reward>());
}

void controller_dungeon_normal_abstract::init_util_bg_manager() {
  // The planner is initialised before it is handed over, so the controller does not receive one
  // that is not ready.
  auto planner = std::make_shared<ingame_abstract::util::util_bg_manager>();
  planner->init();
  set_util_bg_manager(planner);
}

bool controller_dungeon_normal_abstract::add_event() {
  if (!controller_abstract::add_event()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  keep_listener(platform::listen(hub, game_enum::EVENT_START, [this](const auto&) { onStart(); }));
  keep_listener(platform::listen(hub, game_enum::EVENT_STAGE_PASS, [this](const auto&) { onStagePass(); }));
  return true;
}

bool controller_dungeon_normal_abstract::remove_event() { return controller_abstract::remove_event(); }

void controller_dungeon_normal_abstract::onStart() {
  (void)start_game(true);
  // The count rises before the comparison: events 1 to 30 pass, the 31st exceeds 30, syncs and
  // sets the count back to 0, so the next sync comes 31 events later. A start that was refused
  // counts too, because the result above is ignored.
  if (++play_count_ > dungeon_normal_enum::PLAY_COUNT_FOR_SYNC) {
    play_count_ = 0;
    logic::save_data::save_data_manager::getInstance().sync(-1, false);
    contents::offline_mode::logic::offline_mode_connect_manager::getInstance().game_end_time_update();
  }
}

void controller_dungeon_normal_abstract::set_visible_ui(bool in_visible, bool in_during_game) {
  show_ui_scene(in_visible, in_during_game);
}

void controller_dungeon_normal_abstract::show_ui_scene_stopping_fades(bool in_visible, bool in_during_game) {
  auto* s = stage();
  const auto& ui = s ? s->ui_scene_abstract() : nullptr;
  // Outside a game, or without a UI layer to switch, the ordinary path decides what to do.
  if (!ui || !in_during_game) {
    show_ui_scene(in_visible, in_during_game);
    return;
  }
  platform::juggler::real_time().remove_tweens(ui);
  ui->set_visible(in_visible);
  // Removing a fade leaves the alpha where it stood, say 0.4, so a layer being shown has to be put
  // back to 1. A hidden layer can keep its alpha, since the next show through this branch sets it.
  if (in_visible) ui->set_alpha(1);
}

bool controller_dungeon_normal_abstract::set_clear() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  if (!b || !b->is_battle_mode()) return false;
  auto battle = std::dynamic_pointer_cast<state::state_battle_abstract>(b->current_state());
  return battle && battle->set_clear(s);
}

bool controller_dungeon_normal_abstract::set_fail() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  if (!b) return false;
  // Only the battle state is registered as a battle state, so a battle state current
  // means the brain is in battle mode.
  auto battle = std::dynamic_pointer_cast<state::state_battle_abstract>(b->current_state());
  return battle && battle->set_fail(s);
}

bool controller_dungeon_normal_abstract::process_after_all_reserved_unit_loaded() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  auto* data = s ? s->game_data_abstract() : nullptr;
  // A wave that finishes loading during a battle changes no state; the run data is needed because
  // the act chooses the state below.
  if (!b || !data || b->is_battle_mode()) return false;
  // Acts below 2 and boss acts take the first appearance, later ordinary acts the repeated one.
  // Act 1 gives STATE_MONSTER_APPEAR, act 2 gives STATE_MONSTER_APPEAR_AGAIN, and act 2 as a boss
  // act gives STATE_MONSTER_APPEAR again.
  if (data->act() < 2 || data->is_boss_appear_act()) return b->set_monster_appear_state();
  return b->set_monster_appear_again_state();
}

bool controller_dungeon_normal_abstract::start_game(bool in_need_hide) {
  const bool started = controller_abstract::start_game(in_need_hide);
  // The prompt's own result is dropped, so the caller learns only whether the run started.
  if (started) check_review();
  return started;
}

bool controller_dungeon_normal_abstract::check_review() {
  auto& done = tutorial::tutorial_data_manager::getInstance();
  if (done.is_exist(REVIEW_TUTORIAL_ID)) return false;
  if (!is_review_due()) return false;
  // The mark is set before the popup is requested, so a player who declines is not asked again. It
  // is also set when the popup does not show, so a false result does not mean that the prompt is
  // still to come.
  done.push_data(REVIEW_TUTORIAL_ID, true);
  auto& texts = logic::lang::lang_manager::getInstance();
  const bool shown = ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts.get_text(logic::lang::lang_enum::OPTION_REVIEW), texts.get_text(logic::lang::lang_enum::REVIEW_CONFIRM),
      [] { logic::game::game_manager::getInstance().show_webpage(logic::enums::market_url()); }, true);
  // The question pauses the battle, which stays paused until it closes (the frame lifts
  // the pause once no window that holds it shows).
  if (shown) set_is_pause(true);
  return shown;
}

std::string controller_dungeon_normal_abstract::loading_img_path() const { return game_enum::loading_img_path(); }

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
