#pragma once
// The bottom HUD of a battle stage as the stage and controller reach it.
// TODO: the battle HUD builds the real part; until then no stage provides one and
// every call answers false.
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::game_ui {

class hud_btm : public platform::display_object_container {
 public:
  virtual bool reset() { return false; }
  virtual bool refresh_control() { return false; }
  // The skill/level-up switch: 0 skill mode, 1 level-up mode.
  virtual bool set_convert_mode(int /*in_mode*/) { return false; }
};

}  // namespace vesk::stages::ingame_abstract::game_ui
