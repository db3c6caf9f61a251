#pragma once
// The animated boss-stage word of a battle stage as the controller reaches it.
// TODO: the battle HUD builds the real part; until then no stage provides one and
// every call answers false.
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::game_ui {

class boss_stage : public platform::display_object_container {
 public:
  virtual bool hide_word() { return false; }
};

}  // namespace vesk::stages::ingame_abstract::game_ui
