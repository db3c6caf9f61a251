#pragma once
// The plain failure word "FAIL" of the act and floor dungeons (the infinity tower, the
// fire mountain and the boss dungeon): one centred yellow text of size 48 across the
// screen at y 300. It appears only through show and ignores being made visible
// otherwise; it stays until its UI layer is reset or hidden. Owned by its UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::game_ui::dungeon_word {

class result_fail : public ui::common::ui_sprite {
 public:
  static constexpr float FONT_SIZE = 48;
  static constexpr float POS_Y = 300;
  static constexpr float BOX_H = 100;

  static std::shared_ptr<result_fail> create();
  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  result_fail() = default;

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::dungeon_word
