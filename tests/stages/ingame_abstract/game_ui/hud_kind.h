#pragma once
// A battle UI scene that makes every HUD part, with a bottom HUD that makes every
// control: what the main dungeon's scene does.
#include <memory>

#include "platform/display/display_object.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace hud_test {

class full_hud : public vesk::stages::ingame_abstract::game_ui::hud::hud_btm_abstract {
 protected:
  void init() override {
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
};

// Only the profile and the back, control and switch buttons (the PvP bar).
class small_hud : public vesk::stages::ingame_abstract::game_ui::hud::hud_btm_abstract {
 protected:
  void init() override {
    init_profile();
    init_btn_back();
    init_btn_control();
    init_btn_convert_skill_and_levelup();
  }
};

template <class HUD>
class hud_scene : public vesk::stages::ingame_abstract::scene::ui_scene_abstract {
 protected:
  void init() override {
    hud_btm_ = vesk::platform::make_node<HUD>();
    add_child(hud_btm_);
    init_skill_passive();
    init_slot_gold_buff();
    init_game_speed_buff();
    init_revival_time();
    init_boss_stage();
    init_skill();
  }
};

}  // namespace hud_test
