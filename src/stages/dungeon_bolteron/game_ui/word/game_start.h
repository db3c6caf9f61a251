#pragma once
// The start word of the bolteron climb: the giant's name and the level being fought
// ("거인 볼테론 Lv.7"), set on every show; it fades out at once after its fade-in.
#include <memory>

#include "stages/ingame_abstract/game_ui/word/game_start.h"

namespace vesk::stages::dungeon_bolteron::game_ui::word {

class game_start : public ingame_abstract::game_ui::word::game_start {
 public:
  static std::shared_ptr<game_start> create();
  // Refused (text unchanged) while the word is fully shown.
  bool show(double in_duration = TWEEN_DURATION) override;
  // The caption of climb level in_level.
  static std::string caption(int in_level);

 protected:
  game_start() = default;
};

}  // namespace vesk::stages::dungeon_bolteron::game_ui::word
