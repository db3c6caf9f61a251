#pragma once
// The full-screen skill background of a battle stage as the controller reaches it.
// TODO: the battle HUD builds the real part; until then no stage provides one and
// every call answers false.
#include <cstdint>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::game_ui {

class skill_bg_effect : public platform::display_object_container {
 public:
  virtual bool make(const std::string& /*in_filename*/, const std::string& /*in_armature_name*/, double /*in_x*/,
                    double /*in_y*/) {
    return false;
  }
  // The durations are real seconds, already divided by the game speed by the sender.
  virtual bool alpha_ani(uint32_t /*in_color*/, double /*in_appear*/, double /*in_idle*/, double /*in_disappear*/) {
    return false;
  }
};

}  // namespace vesk::stages::ingame_abstract::game_ui
