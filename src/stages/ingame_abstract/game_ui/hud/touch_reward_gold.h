#pragma once
// The gold touch reward: from stage 30 of the current dungeon (stage 1 after the first
// rebirth) it shows up at most once per stage start with a chance of 5 percent; the
// first tap rains 60 gold drops over the field (paid by the battle controller).
#include <memory>

#include "stages/ingame_abstract/game_ui/hud/touch_reward_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

class touch_reward_gold : public touch_reward_abstract {
 public:
  static constexpr int MIN_STAGE = 30;
  static constexpr double APPEAR_PROB = 0.05;
  static constexpr int SHOWER_COUNT = 60;

  static std::shared_ptr<touch_reward_gold> create();
  bool check_appear() override;

 protected:
  void on_tap() override;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
