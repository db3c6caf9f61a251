#include "stages/dungeon_trial/controller.h"

#include <memory>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/event_dispatcher.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/stage_dungeon_trial.h"
#include "stages/dungeon_trial/state/battle/state_battle.h"
#include "stages/dungeon_trial/util/util_reward.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_dragon.h"

namespace vesk::stages::dungeon_trial {

namespace {
constexpr int TRIAL_BGM_VOLUME = 5;

dungeon_trial::state::state_battle* running_battle(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  return b ? dynamic_cast<dungeon_trial::state::state_battle*>(b->current_state().get()) : nullptr;
}
}  // namespace

void controller::init_util_reward() { set_util_reward(std::make_shared<dungeon_trial::util::util_reward>()); }

void controller::init_util_bg_manager() {
  auto chooser = std::make_shared<ingame_abstract::util::util_bg_manager_trial>();
  chooser->init();
  set_util_bg_manager(chooser);
}

stage_dungeon_trial* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_trial*>(stage()); }

bool controller::add_event() {
  if (!controller_abstract::add_event()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  keep_listener(
      platform::listen(hub, logic::game::game_enum::EVENT_NEXT_STAGE, [this](const auto&) { (void)start_game(true); }));
  return true;
}

void controller::onPlayBgm() {
  if (!stage()) return;
  sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_INGAME_BOSS, TRIAL_BGM_VOLUME);
}

void controller::set_visible_ui(bool in_visible, bool in_during_game) {
  auto* s = stage();
  const auto& ui = s ? s->ui_scene_abstract() : nullptr;
  if (!ui) return;
  if (in_during_game)
    ui->set_visible_sprite(in_visible);
  else
    ui->set_visible_ui(in_visible);
}

bool controller::set_clear() {
  auto* battle = running_battle(stage());
  return battle && battle->set_clear(stage());
}

bool controller::set_fail() {
  auto* battle = running_battle(stage());
  return battle && battle->set_fail(stage());
}

bool controller::is_revival_enable_state() const {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  return !b || b->current_state_type() != dungeon_trial_enum::STATE_TRIAL_2ND;
}

bool controller::process_after_all_reserved_unit_loaded() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  if (!b || b->is_battle_mode()) return false;
  return b->set_monster_appear_state();
}

}  // namespace vesk::stages::dungeon_trial
