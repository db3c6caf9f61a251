#pragma once
// The fight's remaining time at the top centre of the bar: one red, centred text of two
// lines, the label and the minutes and seconds (05:00, 04:59; in the last second only
// the label). Shown and hidden without a fade. Owned by the bar.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::pvp::game_ui::hud {

class remain_time : public platform::display_object_container {
 public:
  static constexpr float BOX_W = 300;
  static constexpr float BOX_H = 70;
  static constexpr float FONT_SIZE = 26;
  static constexpr uint32_t COLOR = 0xFF0000;

  static std::shared_ptr<remain_time> create();
  bool set_info(double in_seconds);
  bool show();
  bool hide();
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  remain_time() = default;

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui::hud
