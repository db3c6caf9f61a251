#pragma once
// Starts and ends tutorials.
// TODO: stand-in of the tutorial engine. No tutorial screen exists yet: start(51), the
// prologue, marks it finished and changes to the story talk stage 2000 ms later, as
// the prologue's second step does; every other tutorial is refused. Nothing plays.
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::tutorial {

// The screens on show answer the running tutorial's requests, sent as
// "event_change_tuto_state" with the json record {type, additional_info} (the `data` of
// an event_record, as the hub's events carry it).
class tutorial_manager : public platform::event_dispatcher {
 public:
  static constexpr int TUTORIAL_PROLOGUE = 51;
  static constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";

  static tutorial_manager& getInstance();
  bool is_playing(int in_type) const;
  // The running tutorial, 0 when none.
  int current_type() const { return playing_; }
  // The stand-in has no overlay to load: a started tutorial counts as loaded.
  bool is_tutorial_loaded() const { return playing_ != 0; }
  // Sends a request of the running tutorial to the screen on show; true when one heard it.
  bool dispatch_state_change_event(int in_type, const nlohmann::json& in_additional_info);
  bool show_tuto_skip_popup();
  bool start(int in_id);
  bool end();
  void clear();

 private:
  tutorial_manager();
  int playing_ = 0;
  std::shared_ptr<logic::util::timeout_obj> timer_;
};

}  // namespace vesk::tutorial
