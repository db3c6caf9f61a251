#pragma once
// The arena fight's bar: the profile plate at the top left (the mode and the player's
// record), the opponent's name and record in red along the right edge, the remaining
// time at the top centre, and the back, control and skill / level-up buttons. No option,
// sleep, reward-box or level-up buttons and no touch rewards; control is automatic.
// Owned by the arena's UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::pvp::game_ui::hud {

class remain_time;

class hud_btm : public ingame_abstract::game_ui::hud::hud_btm_abstract {
 public:
  static constexpr float ENEMY_INFO_W = 420;
  static constexpr float ENEMY_INFO_H = 70;
  static constexpr float ENEMY_INFO_FONT_SIZE = 22;
  static constexpr float ENEMY_INFO_MARGIN = 15;
  static constexpr float ENEMY_INFO_Y = 110;
  static constexpr float REMAIN_TIME_Y = 12;

  static std::shared_ptr<hud_btm> create() { return platform::make_node<hud_btm>(); }
  ~hud_btm() override;

  // The opponent line: its name, then its score and rank with separators. False without
  // the line or an opponent.
  bool refresh_enemy_info();
  remain_time* remain_time_widget() const { return remain_time_.get(); }
  const std::shared_ptr<platform::text_field>& txt_enemy_info() const { return txt_enemy_info_; }
  void dispose() override;

 protected:
  hud_btm() = default;
  void init() override;

 private:
  std::shared_ptr<platform::text_field> txt_enemy_info_;
  std::shared_ptr<remain_time> remain_time_;
};

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui::hud
