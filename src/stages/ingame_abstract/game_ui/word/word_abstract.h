#pragma once
// A battle word: one yellow text of size 48 at y 300, its box centred across the
// screen. It appears only through its owner's show: a show request through
// set_visible_sprite is ignored, a hide request hides it. Owned by its UI layer.
#include <memory>
#include <string>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::game_ui::word {

class word_abstract : public ui::common::ui_sprite {
 public:
  static constexpr float FONT_SIZE = 48;
  static constexpr float POS_Y = 300;

  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  word_abstract() = default;
  // The centred text box, in_width x in_height, showing in_text.
  void build_text(float in_width, float in_height, const std::string& in_text);

  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::word
