/*
 * Sets the node's origin scale, then assembles the act dungeons' bottom bar by calling the
 * inherited part builders one by one.
 */
#include "stages/ingame_abstract/act_dungeon/game_ui/hud/hud_btm.h"

#include "ui/util/gpu/util.h"

namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::hud {

void hud_btm::init() {
  ui::util::gpu::util::set_origin_scale2(this);
  init_profile();
  init_btn_option();
  init_btn_back();
  init_btn_control();
  init_btn_convert_skill_and_levelup();
  init_btn_reward_box();
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::hud
