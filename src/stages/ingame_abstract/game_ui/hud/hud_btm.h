#pragma once
// The bottom HUD of the main and infinity dungeons: every control of the base bar. Its
// reset also re-sends the skill / level-up switch's mode so that the character bar
// follows the switch after each stage start. Owned by the dungeon's UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

class hud_btm : public ingame_abstract::game_ui::hud::hud_btm_abstract {
 public:
  static std::shared_ptr<hud_btm> create() { return platform::make_node<hud_btm>(); }
  bool reset() override;

 protected:
  hud_btm() = default;
  void init() override;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
