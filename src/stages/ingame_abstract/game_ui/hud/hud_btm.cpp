/*
 * Fills the base bar with its full set of controls, one init step for each. The base's build()
 * calls init() before reset(), so the switch already exists when the first mode event is sent.
 */
#include "stages/ingame_abstract/game_ui/hud/hud_btm.h"

#include "ui/util/gpu/util.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

void hud_btm::init() {
  ui::util::gpu::util::set_origin_scale2(this);
  init_profile();
  init_touch_reward_gold();
  init_touch_reward_star_stone();
  init_btn_option();
  init_btn_back();
  init_btn_sleep();
  init_btn_control();
  init_btn_convert_skill_and_levelup();
  init_btn_reward_box();
  init_btn_lv_up_all();
  init_btn_lv_up_auto();
  init_btn_lv_up_lock();
}

bool hud_btm::reset() {
  if (!hud_btm_abstract::reset()) return false;
  (void)dispatch_level_up_mode_event();
  return true;
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
