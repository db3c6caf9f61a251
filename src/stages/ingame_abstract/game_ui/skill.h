#pragma once
// The heroine's skill bar of a battle stage as the controller reaches it.
// TODO: the battle HUD builds the real part; until then no stage provides one and
// every call answers false.
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::game_ui {

class skill : public platform::display_object_container {
 public:
  virtual bool set_remain_time(int /*in_skill_index*/, double /*in_seconds*/) { return false; }
  virtual bool refresh(bool /*in_skill_enable*/) { return false; }
};

}  // namespace vesk::stages::ingame_abstract::game_ui
