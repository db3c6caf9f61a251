#pragma once
// Duran walks to and fro across the infinity lobby while shown: 50 px/s of real frame
// time, turning back past the right edge of the screen and past x -400, mirrored on its
// own footprint. A new show resumes from the same place and direction.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "stages/ingame_abstract/game_ui/deco/figure_abstract.h"

namespace vesk::stages::world::game_ui::deco {

class duran : public ingame_abstract::game_ui::deco::figure_abstract {
 public:
  static constexpr double SPEED = 50;
  static constexpr double TURN_LEFT_X = -400;
  static std::shared_ptr<duran> create();

  int dir() const { return dir_; }
  bool is_walking() const { return frame_listener_.active(); }
  // One step of the walk over in_elapsed seconds.
  void walk(double in_elapsed);
  void dispose() override;

 protected:
  duran();
  void show_internal() override;
  void hide_internal() override;

 private:
  void turn(int in_dir);

  int dir_ = 1;
  platform::listener_handle frame_listener_;
};

}  // namespace vesk::stages::world::game_ui::deco
