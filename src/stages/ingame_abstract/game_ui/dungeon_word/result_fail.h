#pragma once
// The plain failure word "FAIL" of the act and floor dungeons (the infinity tower, the
// fire mountain and the boss dungeon): one centred yellow text of size 48 across the
// screen at y 300. It appears only through show and ignores being made visible
// otherwise; it stays until its UI layer is reset or hidden. Owned by its UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/word/word_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::dungeon_word {

class result_fail : public word::word_abstract {
 public:
  static constexpr float BOX_H = 100;

  static std::shared_ptr<result_fail> create();

 protected:
  result_fail() = default;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::dungeon_word
