#pragma once
// The act dungeons' bottom HUD: profile, pause menu, back, control, the skill /
// level-up switch and the reward-box button; no touch rewards, no sleep button and no
// level-up-all, auto or lock buttons. Owned by an act dungeon's UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::hud {

class hud_btm : public ingame_abstract::game_ui::hud::hud_btm_abstract {
 public:
  static std::shared_ptr<hud_btm> create() { return platform::make_node<hud_btm>(); }

 protected:
  hud_btm() = default;
  void init() override;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::hud
