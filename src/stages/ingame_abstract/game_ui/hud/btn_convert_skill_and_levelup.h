#pragma once
// The mode switch: flips the character bar between its skill mode (0) and its level-up
// mode (1) where the stage allows switching; the caption names the current mode.
#include "stages/ingame_abstract/game_ui/hud/btn_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

class btn_convert_skill_and_levelup : public btn_abstract {
 public:
  static constexpr int MODE_SKILL = 0;
  static constexpr int MODE_LEVEL_UP = 1;
  static constexpr int TUTORIAL_LEVEL_UP = 2;

  // As the current stage kind's level-up rule says (stage_kind_descriptor::level_up): the
  // main and infinity dungeons always, the dragon hunt and the trial below their stage 2,
  // no other stage.
  static bool is_enable_convert();

  // Refused where switching is not allowed or when the mode is already set; else the
  // mode is stored, shown and sent.
  bool set_mode(int in_mode);
  // Sends "change_character_info_btn_mode" with the current mode; true.
  bool dispatch_event();
  bool refresh() override;
  void dispose() override;

  int mode() const { return mode_; }
  const std::shared_ptr<platform::image>& img_txt() const { return img_txt_; }

 protected:
  // The caption names the current mode, as the mode's own caption picture does.
  std::string caption() const override {
    return text(mode_ == MODE_SKILL ? "HUD_CAPTION_SKILL_MODE" : "HUD_CAPTION_LEVEL_UP_MODE");
  }
  btn_convert_skill_and_levelup() = default;
  void init() override;
  void on_click() override;

 private:
  std::shared_ptr<platform::image> img_;
  std::shared_ptr<platform::image> img_txt_;
  std::shared_ptr<platform::texture> tex_skill_;
  std::shared_ptr<platform::texture> tex_levelup_;
  int mode_ = MODE_LEVEL_UP;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
