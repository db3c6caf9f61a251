#pragma once
// The dragon room's background list: the battle background strip that can also pulse
// in brightness (darker by 0.2 over 3 s and back, over and over; in a battle between
// -0.35 and -0.25). The lobby, the story talk stage and the dragon and trial rooms show it.
#include <memory>

#include "stages/ingame_abstract/bg/bg_list_abstract.h"

namespace vesk::platform {
class tween;
}

namespace vesk::stages::ingame_abstract::bg {

class bg_list : public ingame_abstract::bg::bg_list_abstract {
 public:
  static constexpr double PULSE_BRIGHT = -0.2;
  static constexpr double PULSE_DURATION = 3;
  static constexpr double BATTLE_BRIGHT = -0.25;
  static constexpr double ENTER_STAGE_BRIGHT = -0.73;
  static constexpr double ENTER_STAGE_DURATION = 2;

  static std::shared_ptr<bg_list> create();
  ~bg_list() override;

  // Starts the brightness pulse (again from 0).
  bool ani_normal() override;
  // The battle breathing: from the brightness now set (the stage reset sets -0.35) to
  // -0.25 over 3 s and back, over and over.
  bool ani_battle() override;
  // -1..1 added to every colour of the strip.
  bool set_bright(double in_value) override;
  // Darkens the strip to -0.73 over 2 s, once (a dungeon entered from the lobby).
  bool ani_enter_stage() override;
  // Stops the pulse and puts the brightness back to 0.
  bool reset_ani() override;
  double bright() const { return bright_; }
  bool is_pulsing() const { return pulse_ != nullptr; }
  void dispose() override;

 protected:
  bg_list();

 private:
  std::shared_ptr<platform::tween> bright_tween(double in_to, double in_duration);

  std::shared_ptr<platform::tween> pulse_;
  double bright_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::bg
