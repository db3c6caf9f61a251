#pragma once
// The running tutorial. Provided by the tutorial package; installed at start-up.
// The base answers as if the provider had nothing to do.
#include <any>

namespace vesk::logic::services {

class tutorial_service {
 public:
  virtual ~tutorial_service() = default;

  // True while the tutorial of that type runs (0: any tutorial).
  virtual bool is_playing(int) { return false; }
  // The running tutorial, 0 when none.
  virtual int current_type() { return 0; }
  // Starts a tutorial; false when it is done, skipped, another runs or it cannot start.
  virtual bool start(int) { return false; }
  // True when the tutorial of that id is finished (its id is in the finished set).
  virtual bool is_exist(int) { return false; }
  // True once the running tutorial's overlay has loaded (it then sends "event_tutorial_start").
  virtual bool is_tutorial_loaded() { return false; }
  // Ends the running tutorial; false when none runs.
  virtual bool end() { return false; }
  // Moves the running tutorial one step on, handing in_data to the new step; false
  // when no tutorial plays.
  // TODO: the tutorial engine's next_step; its stand-in has no steps.
  virtual bool next_step(double in_delay_ms, std::any in_data) {
    (void)in_delay_ms, (void)in_data;
    return false;
  }
  // TODO: tutorial_manager.next_step_if_playing of the tutorial engine: moves on the
  // running tutorial when it is one of the two types; false when neither runs.
  virtual bool next_step_if_playing(int in_type_a, int in_type_b) {
    (void)in_type_a, (void)in_type_b;
    return false;
  }
};

}  // namespace vesk::logic::services
