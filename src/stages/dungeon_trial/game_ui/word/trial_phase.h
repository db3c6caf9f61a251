#pragma once
// The phase word of the trial ("1차 시련" ...): white 50-point text with an outline,
// centred at y 300. It becomes visible only through its own show (a fade-in, then it
// hides itself with the default fade-out); set_visible_sprite(false) hides it, true
// leaves it alone. Owned by the trial HUD.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::dungeon_trial::game_ui::word {

class trial_phase : public ui::common::ui_sprite {
 public:
  static constexpr double BOX_W = 600;
  static constexpr double BOX_H = 200;
  static constexpr double FONT_SIZE = 50;
  static constexpr double POS_Y = 300;

  static std::shared_ptr<trial_phase> create();
  // The phase name of the act (1, 2, any other: the third); true.
  bool set_info(int in_act);
  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  trial_phase() = default;
  void onCompleteShowTween() override { hide(); }

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::dungeon_trial::game_ui::word
