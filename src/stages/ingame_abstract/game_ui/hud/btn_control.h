#pragma once
// The control button: switches the heroine and the player's pets between casting their
// skills by themselves (0) and casting from the skill bar (1). Building it puts the run
// back in automatic control.
#include "stages/ingame_abstract/game_ui/hud/btn_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

class btn_control : public btn_abstract {
 public:
  // The "auto" caption at full opacity in automatic control, 0.3 in manual.
  bool refresh() override;
  void dispose() override;

  const std::shared_ptr<platform::image>& img_auto() const { return img_auto_; }

 protected:
  std::string caption() const override { return text("HUD_CAPTION_CONTROL"); }
  btn_control() = default;
  void init() override;
  void on_click() override;

 private:
  std::shared_ptr<platform::image> img_auto_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
