/*
 * Assembles the tower's bottom bar by calling its part builders in turn, once the shared helper
 * has set the origin scale.
 */
#include "stages/dungeon_infinity_tower/game_ui/hud_btm.h"

#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_infinity_tower::game_ui {

void hud_btm::init() {
  ui::util::gpu::util::set_origin_scale2(this);
  init_profile();
  init_btn_option();
  init_btn_back();
  init_btn_sleep();
  init_btn_control();
  init_btn_convert_skill_and_levelup();
  init_btn_reward_box();
}

}  // namespace vesk::stages::dungeon_infinity_tower::game_ui
