#pragma once
// The bottom bar of the trial's replays (stored level 2 and above), the boss
// dungeon's bar: profile, option, back, control, skill-and-level-up switch and reward
// box; no sleep button, touch rewards or level-up buttons.
#include <memory>

#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::stages::dungeon_trial::game_ui::hud {

class hud_btm_boss : public ingame_abstract::game_ui::hud::hud_btm_abstract {
 public:
  static std::shared_ptr<hud_btm_boss> create() { return platform::make_node<hud_btm_boss>(); }

 protected:
  hud_btm_boss() = default;
  void init() override;
};

}  // namespace vesk::stages::dungeon_trial::game_ui::hud
