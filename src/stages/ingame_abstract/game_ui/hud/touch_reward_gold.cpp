/*
 * Decides when the gold button shows up and pays for its tap. check_appear() tests the stage first
 * and rolls the chance last; a lost roll changes no flag, so the next call rolls again. A won roll
 * goes to show(), which raises did_appear_ and so blocks later calls until reset().
 */
#include "stages/ingame_abstract/game_ui/hud/touch_reward_gold.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "platform/core/clock.h"
#include "platform/display/display_object.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

std::shared_ptr<touch_reward_gold> touch_reward_gold::create() {
  auto made = platform::make_node<touch_reward_gold>();
  made->build("touch_reward/gold");
  return made;
}

bool touch_reward_gold::check_appear() {
  if (did_appear_) return false;
  using logic::services::registry;
  const int dungeon = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // With no rebirth, stage 29 is refused and stage 30 may roll; from one rebirth on, stage 1 is
  // enough.
  const int min_stage = ::vesk::logic::services::rebirth().rebirth_count() >= 1 ? 1 : MIN_STAGE;
  if (::vesk::logic::services::dungeons().get_current_stage(dungeon) < min_stage) return false;
  if (platform::random() > APPEAR_PROB) return false;
  return show(FADE);
}

void touch_reward_gold::on_tap() {
  // A second tap before the button is gone must not pay again.
  if (did_click_) return;
  did_click_ = true;
  logic::battle::battle_manager::getInstance().make_reward_gold_shower(SHOWER_COUNT);
  hide();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
