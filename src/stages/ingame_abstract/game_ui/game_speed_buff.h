#pragma once
// The speed-buff icon of a battle stage as the controller reaches it.
// TODO: the battle HUD builds the real part; until then no stage provides one and
// every call answers false.
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::game_ui {

class game_speed_buff : public platform::display_object_container {
 public:
  virtual bool timer_pause() { return false; }
  virtual bool timer_start() { return false; }
  // Stores the remaining time of the bought speed (never raising it).
  virtual bool save() { return false; }
};

}  // namespace vesk::stages::ingame_abstract::game_ui
