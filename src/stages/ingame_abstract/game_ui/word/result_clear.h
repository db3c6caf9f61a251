#pragma once
// The clear word "CLEAR" of a dungeon stage: after its fade-in it waits 1 s and fades
// out. Owned by its UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/word/word_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

class result_clear : public word_abstract {
 public:
  static constexpr double HIDE_DELAY = 1;

  static std::shared_ptr<result_clear> create();

 protected:
  result_clear() = default;
  void onCompleteShowTween() override { hide(HIDE_DELAY); }
};

}  // namespace vesk::stages::ingame_abstract::game_ui::word
