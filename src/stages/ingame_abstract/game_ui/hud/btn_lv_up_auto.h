#pragma once
// The automatic level-up button: turns the stored automatic level-up with gold on and
// off and says which it is now. Before the level-up tutorial has been seen the
// automatic level-up does nothing, so the button stays off and says so.
#include "stages/ingame_abstract/game_ui/hud/btn_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

class btn_lv_up_auto : public btn_abstract {
 public:
  // The icon at full opacity when on (and working), 0.3 when off.
  bool refresh() override;
  void dispose() override;

  const std::shared_ptr<platform::image>& img_icon() const { return img_icon_; }

 protected:
  std::string caption() const override { return text("HUD_CAPTION_LEVEL_UP_AUTO"); }
  btn_lv_up_auto() = default;
  void init() override;
  std::string btn_picture() const override { return "hud/btn_rect"; }
  void on_click() override;

 private:
  std::shared_ptr<platform::image> img_icon_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
