#pragma once
// The level-up lock button: asks the character bar to toggle its lock mode.
#include "stages/ingame_abstract/game_ui/hud/btn_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

class btn_lv_up_lock : public btn_abstract {
 public:
  void dispose() override;

 protected:
  std::string caption() const override { return text("HUD_CAPTION_LEVEL_UP_LOCK"); }
  btn_lv_up_lock() = default;
  void init() override;
  std::string btn_picture() const override { return "hud/btn_rect"; }
  void on_click() override;

 private:
  std::shared_ptr<platform::image> img_icon_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
