#pragma once
// The field buff doll of a battle stage (layer 4) as the stage reaches it.
// TODO: the buff doll feature builds the real doll; until then no stage has one and
// every call answers false.
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::game_ui {

class buff_doll : public platform::display_object_container {
 public:
  virtual bool reset() { return false; }
  // True once the doll was shown in this run (reset clears it).
  virtual bool did_show() const { return false; }
  // Shows a random kind not active yet; false when both kinds are active.
  virtual bool show() { return false; }
};

}  // namespace vesk::stages::ingame_abstract::game_ui
