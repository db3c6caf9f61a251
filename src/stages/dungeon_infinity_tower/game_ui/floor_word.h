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

#include "stages/ingame_abstract/game_ui/word/word_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::game_ui {

class floor_word : public ingame_abstract::game_ui::word::word_abstract {
 public:
  static constexpr float BOX_W = 600;
  static constexpr float BOX_H = 100;

 protected:
  floor_word() = default;
  // The empty 600 x 100 box.
  void build() { build_text(BOX_W, BOX_H, ""); }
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
