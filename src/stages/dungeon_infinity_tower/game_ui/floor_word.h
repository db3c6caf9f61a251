#pragma once
// The tower's three floor words, each one centred yellow text of size 48 at y 300 that
// appears only through show and ignores being made visible otherwise:
// - game_start: "{0}F" with the current floor, written when its fade-in starts; it hides
//   as soon as the fade-in ends;
// - result_clear: "{0}F CLEAR" with the floor given to set_info; after its fade-in it
//   stays 1 s and fades out;
// The "FAIL" word is the act and floor dungeons' shared one (dungeon_word::result_fail).
// Owned by the tower's UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::dungeon_infinity_tower::game_ui {

class floor_word : public ui::common::ui_sprite {
 public:
  static constexpr float FONT_SIZE = 48;
  static constexpr float POS_Y = 300;
  static constexpr float BOX_W = 600;
  static constexpr float BOX_H = 100;

  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  floor_word() = default;
  // A centred text box in_width wide at x in_x, y 300.
  void build(float in_x, float in_width, const std::string& in_text);

  std::shared_ptr<platform::text_field> txt_;
};

class game_start : public floor_word {
 public:
  // The size reported to whoever asks.
  static constexpr float REPORT_WIDTH = 244;
  static constexpr float REPORT_HEIGHT = 77;

  static std::shared_ptr<game_start> create();
  bool show(double in_duration) override;
  // Its size is REPORT_WIDTH x REPORT_HEIGHT from its origin, whatever its text.
  platform::rectangle get_bounds(const platform::display_object* in_target_space) const override;

 protected:
  game_start() = default;
  void onCompleteShowTween() override { hide(); }
};

class result_clear : public floor_word {
 public:
  static constexpr double HIDE_DELAY = 1;

  static std::shared_ptr<result_clear> create();
  // False below floor 1 (the text stays).
  bool set_info(int in_floor);

 protected:
  result_clear() = default;
  void onCompleteShowTween() override { hide(HIDE_DELAY); }
};

}  // namespace vesk::stages::dungeon_infinity_tower::game_ui
