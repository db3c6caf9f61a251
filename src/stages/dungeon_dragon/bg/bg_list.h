#pragma once
// The dragon room's background list: the battle background strip that can also pulse
// in brightness (darker by 0.2 over 3 s and back, over and over). The story talk stage
// shows it too.
// TODO: the dragon hunt's own animations of its background (battle, entering the stage)
// come with the dragon hunt stage.
#include <memory>

#include "stages/ingame_abstract/bg/bg_list_abstract.h"

namespace vesk::platform {
class tween;
}

namespace vesk::stages::dungeon_dragon::bg {

class bg_list : public ingame_abstract::bg::bg_list_abstract {
 public:
  static constexpr double PULSE_BRIGHT = -0.2;
  static constexpr double PULSE_DURATION = 3;

  static std::shared_ptr<bg_list> create();
  ~bg_list() override;

  // Starts the brightness pulse (again from 0).
  bool ani_normal() override;
  // -1..1 added to every colour of the strip.
  bool set_bright(double in_value) override;
  // Stops the pulse and puts the brightness back to 0.
  bool reset_ani() override;
  double bright() const { return bright_; }
  bool is_pulsing() const { return pulse_ != nullptr; }
  void dispose() override;

 protected:
  bg_list();

 private:
  std::shared_ptr<platform::tween> pulse_;
  double bright_ = 0;
};

}  // namespace vesk::stages::dungeon_dragon::bg
