#pragma once
// The next-stage banner of a dungeon: the picture with "STAGE" and the number of the
// stage that follows; after its fade-in it blinks (alpha 1 to 0.3 and back, 0.5 s a
// half) until it is hidden. Owned by its UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
class image;
}  // namespace vesk::platform
namespace vesk::ui::tween {
class tween_alpha;
}

namespace vesk::stages::ingame_abstract::game_ui::word {

class next_stage : public ui::common::ui_sprite {
 public:
  static constexpr double BLINK_HALF = 0.5;
  static constexpr double BLINK_ALPHA_LOW = 0.3;

  static std::shared_ptr<next_stage> create();
  ~next_stage() override;
  // The number as plain decimal text; true.
  bool set_info(int in_stage);
  // Stops the blink where it is, then the base fade-out.
  bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION) override;
  void set_visible_sprite(bool in_visible) override;
  bool is_blinking() const { return blinking_; }
  const std::shared_ptr<platform::text_field>& txt_stage() const { return txt_stage_; }
  const std::shared_ptr<platform::text_field>& txt_caption() const { return txt_caption_; }
  const std::shared_ptr<platform::image>& img_bg() const { return img_bg_; }
  void dispose() override;

 protected:
  next_stage();
  void onCompleteShowTween() override;

 private:
  void build();
  void stop_blink();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<platform::text_field> txt_stage_;
  std::unique_ptr<ui::tween::tween_alpha> blink_;
  bool blinking_ = false;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::word
