#pragma once
// The opponent's arrival: one red, centred line as wide as the screen, its text written
// with the opponent's name when a show goes through. Appears only through show; made
// visible otherwise it stays as it is, hidden it hides. Owned by the arena's UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::pvp::game_ui::word {

class enemy_appear : public ui::common::ui_sprite {
 public:
  static constexpr float BOX_H = 80;
  static constexpr float POS_Y = 260;
  static constexpr float FONT_SIZE = 44;

  static std::shared_ptr<enemy_appear> create();
  // The base's fade-in; when it went through, the text names the opponent. False when
  // the banner was already fully shown.
  bool show(double in_duration) override;
  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  enemy_appear() = default;

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui::word
