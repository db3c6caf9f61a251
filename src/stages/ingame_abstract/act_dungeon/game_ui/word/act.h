#pragma once
// The act word "ACT {0}" of the act dungeons: one centred yellow text of size 48 in a
// 600 x 100 box at y 300. It appears only through show; as soon as its fade-in ends it
// fades out over 0.3 s. A show request through set_visible_sprite is ignored. Owned by
// an act dungeon's UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/word/word_abstract.h"

namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word {

class act : public ingame_abstract::game_ui::word::word_abstract {
 public:
  static constexpr float BOX_W = 600;
  static constexpr float BOX_H = 100;
  static constexpr double FADE_OUT_S = 0.3;

  static std::shared_ptr<act> create();
  // False below act 1 (the text stays).
  bool set_info(int in_act);

 protected:
  act() = default;
  void onCompleteShowTween() override { hide(0, FADE_OUT_S); }
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word
