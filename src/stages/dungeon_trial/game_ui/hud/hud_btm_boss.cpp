/*
 * Builds the bar by calling the inherited part makers in turn; a part not called here is left out.
 */
#include "stages/dungeon_trial/game_ui/hud/hud_btm_boss.h"

#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_trial::game_ui::hud {

void hud_btm_boss::init() {
  ui::util::gpu::util::set_origin_scale2(this);
  init_profile();
  init_btn_option();
  init_btn_back();
  init_btn_control();
  init_btn_convert_skill_and_levelup();
  init_btn_reward_box();
}

}  // namespace vesk::stages::dungeon_trial::game_ui::hud
