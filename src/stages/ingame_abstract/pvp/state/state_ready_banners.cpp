/*
 * Drives the banners before the fight on a shared pattern: enter zeroes the timer and shows the
 * banner, execute adds real time through count_frame, and at the full duration the banner is
 * hidden and the brain changes state. The changes depend on the timer alone, so a missing UI piece
 * does not hold up the fight.
 */
#include "stages/ingame_abstract/pvp/state/state_ready_banners.h"

#include <cmath>

#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/pvp/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/pvp/game_ui/ready_count.h"
#include "stages/ingame_abstract/pvp/game_ui/ready_vs.h"
#include "stages/ingame_abstract/pvp/game_ui/word/enemy_appear.h"
#include "stages/ingame_abstract/pvp/pvp_enum.h"
#include "stages/ingame_abstract/pvp/scene/ui_scene.h"
#include "stages/ingame_abstract/pvp/state/pvp_state_util.h"

namespace vesk::stages::ingame_abstract::pvp::state {

namespace {
using en = pvp_enum;
}  // namespace

// Tests the brain as well as the stage, so callers may use the brain unchecked after a non-null
// return.
stage_pvp_abstract* ready_state::count_frame(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->brain_abstract()) return nullptr;
  total_time_ += real_elapsed();
  return stage;
}

void state_ready_enemy_appear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  total_time_ = 0;
  if (auto* ui = stage->ui_scene(); ui && ui->enemy_appear()) (void)ui->enemy_appear()->show(FADE_S);
}

void state_ready_enemy_appear::execute(common_lib::state::state_owner* in_owner, double /*in_elapsed*/) {
  auto* stage = count_frame(in_owner);
  if (!stage || total_time_ < DURATION) return;
  // The fade-out starts in the same frame as the state change, so it runs on into the next state.
  if (auto* ui = stage->ui_scene(); ui && ui->enemy_appear()) (void)ui->enemy_appear()->hide(0, FADE_S);
  (void)stage->brain_abstract()->change_state(en::STATE_MONSTER_APPEAR);
}

void state_ready_vs::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  total_time_ = 0;
  auto* ui = stage->ui_scene();
  if (ui && ui->ready_vs()) (void)ui->ready_vs()->show(SHOW_S);
  // Separate from the banner, so the bar is refreshed even when the versus banner is missing.
  if (auto* hud = dynamic_cast<game_ui::hud::hud_btm*>(stage->hud_btm())) (void)hud->refresh_enemy_info();
}

void state_ready_vs::execute(common_lib::state::state_owner* in_owner, double /*in_elapsed*/) {
  auto* stage = count_frame(in_owner);
  if (!stage || total_time_ < DURATION) return;
  if (auto* ui = stage->ui_scene(); ui && ui->ready_vs()) (void)ui->ready_vs()->hide(0, HIDE_S);
  (void)stage->brain_abstract()->change_state(en::STATE_READY_COUNT);
}

void state_ready_count::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  total_time_ = 0;
  // Starts at 3, the value the first frames round up to, so the number is not set a second time
  // until it really changes.
  remain_time_ = static_cast<int>(DURATION);
  if (auto* ui = stage->ui_scene(); ui && ui->ready_count()) {
    (void)ui->ready_count()->set_count(remain_time_);
    (void)ui->ready_count()->show(0);
  }
}

void state_ready_count::execute(common_lib::state::state_owner* in_owner, double /*in_elapsed*/) {
  auto* stage = count_frame(in_owner);
  if (!stage) return;
  auto* banner = stage->ui_scene() ? stage->ui_scene()->ready_count() : nullptr;
  // Rounding up keeps each number for a full second: at 0.4 s ceil(2.6) is 3, at 1.2 s ceil(1.8)
  // is 2, at 2.5 s ceil(0.5) is 1.
  const int due = static_cast<int>(std::ceil(DURATION - total_time_));
  if (due != remain_time_) {
    remain_time_ = due;
    // At 3 s or later the result is 0 or less; it is stored but not shown. A long frame may skip a
    // number, since the value comes from the total time.
    if (due >= 1 && banner) (void)banner->set_count(due);
  }
  if (total_time_ < DURATION) return;
  if (banner) (void)banner->hide(0, HIDE_S);
  (void)stage->brain_abstract()->set_battle_state();
}

}  // namespace vesk::stages::ingame_abstract::pvp::state
