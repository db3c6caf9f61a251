#include "stages/dungeon_dragon/controller.h"

#include <memory>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/event_dispatcher.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/dungeon_dragon/stage_dungeon_dragon.h"
#include "stages/dungeon_dragon/state/state_battle.h"
#include "stages/dungeon_dragon/util/util_reward.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_dragon.h"

namespace vesk::stages::dungeon_dragon {

namespace {
constexpr int DRAGON_BGM_VOLUME = 5;
}  // namespace

void controller::init_util_reward() { set_util_reward(std::make_shared<dungeon_dragon::util::util_reward>()); }

void controller::init_util_bg_manager() {
  auto chooser = std::make_shared<ingame_abstract::util::util_bg_manager_dragon>();
  chooser->init();
  set_util_bg_manager(chooser);
}

stage_dungeon_dragon* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_dragon*>(stage()); }

bool controller::add_event() {
  if (!controller_abstract::add_event()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  keep_listener(
      platform::listen(hub, logic::game::game_enum::EVENT_NEXT_STAGE, [this](const auto&) { (void)start_game(true); }));
  return true;
}

void controller::onPlayBgm() {
  if (!stage()) return;
  sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_INGAME_BOSS, DRAGON_BGM_VOLUME);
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
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  auto battle = b ? std::dynamic_pointer_cast<dungeon_dragon::state::state_battle>(b->current_state()) : nullptr;
  return battle && battle->set_clear(s);
}

bool controller::set_fail() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  auto battle = b ? std::dynamic_pointer_cast<dungeon_dragon::state::state_battle>(b->current_state()) : nullptr;
  return battle && battle->set_fail(s);
}

bool controller::process_after_all_reserved_unit_loaded() {
  auto* s = stage();
  auto* b = s ? s->brain_abstract() : nullptr;
  if (!b || b->is_battle_mode()) return false;
  return b->set_monster_appear_state();
}

}  // namespace vesk::stages::dungeon_dragon
