#pragma once
// The count-down before the fight: one large, white, outlined number centred across the
// screen. Appears only through show; made visible otherwise it stays as it is, hidden it
// hides. Owned by the arena's UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::pvp::game_ui {

class ready_count : public ui::common::ui_sprite {
 public:
  static constexpr float BOX_W = 300;
  static constexpr float BOX_H = 200;
  static constexpr float POS_Y = 200;
  static constexpr float FONT_SIZE = 150;

  static std::shared_ptr<ready_count> create();
  // The number as text.
  bool set_count(int in_count);
  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  ready_count() = default;

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui
