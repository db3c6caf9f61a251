#pragma once
// The bottom HUD of the expedition stage: the profile (dungeon and party DPS), the
// expedition panel at the bottom right, and the option, back, sleep, control, reward-box
// and skill/level-up buttons; it puts the player's control on automatic. No touch
// rewards and no level-up buttons. Owned by the stage's UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::stages::dungeon_expedition::game_ui {
namespace ui_dungeon_info {
class ui_dungeon_info;
}

namespace hud {

class hud_btm : public ingame_abstract::game_ui::hud::hud_btm_abstract {
 public:
  static std::shared_ptr<hud_btm> create() { return platform::make_node<hud_btm>(); }
  ~hud_btm() override;

  const std::shared_ptr<ui_dungeon_info::ui_dungeon_info>& dungeon_info() const { return dungeon_info_; }
  void dispose() override;

 protected:
  hud_btm() = default;
  void init() override;

 private:
  std::shared_ptr<ui_dungeon_info::ui_dungeon_info> dungeon_info_;
};

}  // namespace hud
}  // namespace vesk::stages::dungeon_expedition::game_ui
