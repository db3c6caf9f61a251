#pragma once
// The versus banner: the banner picture "pvp/bg" with the versus mark "pvp/vs" drawn on
// it (a plain "VS" while the art is missing), centred across the screen. Appears only
// through show; made visible otherwise it stays as it is, hidden it hides. Owned by the
// arena's UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class display_object;
}

namespace vesk::stages::ingame_abstract::pvp::game_ui {

class ready_vs : public ui::common::ui_sprite {
 public:
  static constexpr float POS_Y = 220;
  static constexpr float FALLBACK_W = 900;
  static constexpr float FALLBACK_H = 160;
  static constexpr float FONT_SIZE = 96;

  static std::shared_ptr<ready_vs> create();
  void set_visible_sprite(bool in_visible) override;
  void dispose() override;

 protected:
  ready_vs() = default;

 private:
  void build();
  std::shared_ptr<platform::display_object> bg_;
  std::shared_ptr<platform::display_object> vs_;
};

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui
