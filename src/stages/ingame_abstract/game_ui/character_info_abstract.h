#pragma once
// The character bar of a battle stage as the controller reaches it.
// TODO: the battle HUD builds the real part; until then no stage provides one and
// every call answers false.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_abstract : public platform::display_object_container {
 public:
  virtual bool reset() { return false; }
  virtual bool set_dead(int /*in_unit_type*/, int /*in_unit_index*/) { return false; }
  virtual bool set_unit_revival(int /*in_unit_type*/, int /*in_unit_index*/, double /*in_hp_ratio*/) { return false; }
  virtual bool set_remain_time(int /*in_unit_type*/, int /*in_unit_index*/, double /*in_seconds*/,
                               bool /*in_is_using_skill*/) {
    return false;
  }
  // The portrait of a unit, or null.
  virtual std::shared_ptr<platform::display_object> get_item(int /*in_unit_type*/, int /*in_unit_index*/) const {
    return nullptr;
  }
};

}  // namespace vesk::stages::ingame_abstract::game_ui
