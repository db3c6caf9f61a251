#pragma once
// The tutorial states' watch on the end of the running tutorial: watch() clears the
// mark and listens to "event_tutorial_end" on the game's hub (once; the listener stays
// until stop()), whose arrival sets the mark. Held by its state for the state's life.
#include "platform/core/event_dispatcher.h"

namespace vesk::stages::ingame_abstract::state {

class tuto_end_watch {
 public:
  void watch();
  void stop();
  bool ended() const { return ended_; }
  void set_ended(bool in_v) { ended_ = in_v; }

 private:
  platform::listener_handle listener_;
  bool listening_ = false;
  bool ended_ = false;
};

}  // namespace vesk::stages::ingame_abstract::state
