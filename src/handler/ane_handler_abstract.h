#pragma once
// Base of the one platform handler through which the shell reaches the device: full
// screen, usable screen size, the start of the native-extension handlers and the checks
// after a return from the background. Made by the entry point, lives for the run.
#include <memory>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::handler {

// What the handler needs to know of the display stage.
struct stage_size {
  double full_screen_width = 0;
  double full_screen_height = 0;
};

class ane_handler_abstract : public platform::event_dispatcher {
 public:
  ~ane_handler_abstract() override;

  virtual void init() {}
  virtual bool set_full_screen(const stage_size*) { return false; }
  virtual bool process_after_activate() { return false; }
  virtual bool process_after_deactivate() { return false; }
  virtual double full_screen_width_get(const stage_size* in_stage) {
    return in_stage == nullptr ? 0 : in_stage->full_screen_width;
  }
  virtual double full_screen_height_get(const stage_size* in_stage) {
    return in_stage == nullptr ? 0 : in_stage->full_screen_height;
  }
  virtual bool is_tnk_ad_showing() const { return false; }

 protected:
  ane_handler_abstract();
  // Sends the game-wide "ane_init_complete".
  void init_complete();

  std::unique_ptr<logic::util::timeout_obj> timeout_;
};

}  // namespace vesk::handler
