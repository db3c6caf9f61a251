#pragma once
// The boss hp gauge of a battle stage as the controller reaches it.
// TODO: the battle HUD builds the real part; until then no stage provides one and
// every call answers false.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::stages::ingame_abstract::game_ui {

class boss_gauge : public platform::display_object_container {
 public:
  virtual bool set_info(const std::shared_ptr<obj::unit::unit>& /*in_unit*/) { return false; }
  virtual bool set_gauge(int /*in_id*/, double /*in_hp*/) { return false; }
  virtual bool show_gauge() { return false; }
  virtual bool hide_gauge() { return false; }
};

}  // namespace vesk::stages::ingame_abstract::game_ui
