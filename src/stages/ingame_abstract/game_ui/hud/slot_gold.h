#pragma once
// The gold-bonus icon of the battle HUD's information row: the stage's gold bonus as a
// whole percentage, shown at each reset while the bonus is above 0.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::game_ui::hud {

class slot_gold : public ui::common::ui_sprite {
 public:
  static std::shared_ptr<slot_gold> create();

  // Hidden at once with no bonus; else the percentage shows at once. True.
  bool reset();
  // True does nothing (only reset shows the slot); false hides at once.
  void set_visible_ui(bool in_visible);
  // Hides at once, without a fade.
  bool hide(double in_delay = 0, double in_duration = 0) override;
  void dispose() override;

  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }

 protected:
  slot_gold();

 private:
  std::shared_ptr<platform::image> pic_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
