#include "stages/dungeon_expedition/game_ui/hud/hud_btm.h"

#include "logic/enums.h"
#include "stages/dungeon_expedition/game_ui/ui_dungeon_info/ui_dungeon_info.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_expedition::game_ui::hud {

namespace {
constexpr double PANEL_RIGHT_MARGIN = 20;
constexpr double PANEL_BOTTOM = 748;
constexpr double PANEL_HEIGHT = 80;
}  // namespace

hud_btm::~hud_btm() = default;

void hud_btm::init() {
  ::vesk::ui::util::gpu::util::set_origin_scale3(this);
  init_profile();
  dungeon_info_ = ui_dungeon_info::ui_dungeon_info::create();
  dungeon_info_->set_position(
      static_cast<float>(logic::enums::WIDTH - ui_dungeon_info::ui_dungeon_info::WIDTH - PANEL_RIGHT_MARGIN),
      static_cast<float>(PANEL_BOTTOM - PANEL_HEIGHT));
  add_child(dungeon_info_);
  (void)dungeon_info_->show(0);
  init_btn_option();
  init_btn_back();
  init_btn_sleep();
  init_btn_control();
  init_btn_reward_box();
  init_btn_convert_skill_and_levelup();
  // The watched fight runs on automatic only: the control button has put the setting
  // back to automatic and refuses a switch.
}

void hud_btm::dispose() {
  if (is_disposed()) return;
  dungeon_info_ = platform::dispose(dungeon_info_);
  hud_btm_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_expedition::game_ui::hud
