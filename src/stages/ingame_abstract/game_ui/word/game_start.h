#pragma once
// The start word of a dungeon stage: "STAGE {n}" with the stage being played, or
// "START" in the time attack. Shown early in the intro run; it fades out at once after
// its fade-in. Owned by its UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/word/word_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

class game_start : public word_abstract {
 public:
  static std::shared_ptr<game_start> create();
  // Refused (text unchanged) while the word is fully shown.
  bool show(double in_duration = TWEEN_DURATION) override;

 protected:
  game_start() = default;
  void onCompleteShowTween() override { hide(); }
  // The empty 600 x 100 box.
  void build();
};

}  // namespace vesk::stages::ingame_abstract::game_ui::word
