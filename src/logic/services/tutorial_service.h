#pragma once
// The running tutorial. Provided by the tutorial package; installed at start-up.
// The null stand-in answers as if the provider had nothing to do.
#include <any>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object;
}

namespace vesk::logic::services {

class tutorial_service {
 public:
  virtual ~tutorial_service() = default;

  // True while the tutorial of that type runs (0: any tutorial).
  virtual bool is_playing(int) = 0;
  // The running tutorial, 0 when none.
  virtual int current_type() = 0;
  // Starts a tutorial; false when it is done, skipped, another runs or it cannot start.
  virtual bool start(int) = 0;
  // True when the tutorial of that id is finished (its id is in the finished set).
  virtual bool is_exist(int) = 0;
  // Puts an id into the finished set (saved when asked); false when it was there already.
  virtual bool push_data(int in_id, bool in_need_save) = 0;
  // True once the running tutorial's overlay has loaded (it then sends "event_tutorial_start").
  virtual bool is_tutorial_loaded() = 0;
  // Ends the running tutorial; false when none runs.
  virtual bool end() = 0;
  // Moves the running tutorial one step on, handing in_data to the new step (after
  // in_delay_ms when it is 1 or more); false when no tutorial was started.
  virtual bool next_step(double in_delay_ms, std::any in_data) = 0;
  // The one advance a waiting scene gets from its screen: at once when the overlay is
  // up, else kept until it has loaded; false when no tutorial runs.
  virtual bool next_step_when_loaded(std::any in_data) = 0;
  // Moves the running tutorial on when it is one of the two types; false when neither runs.
  virtual bool next_step_if_playing(int in_type_a, int in_type_b) = 0;
  // Moves the running tutorial on, pointing its next step at the box where a touch
  // reaches the object, moved and widened by the offsets; false when none runs or there
  // is no object.
  virtual bool next_step_using_obj(const platform::display_object* in_obj, double in_offset_x, double in_offset_y,
                                   double in_offset_width, double in_offset_height) = 0;
  // The same, pointing at the box where a touch reaches the object, as it stands.
  bool next_step_using_obj(const platform::display_object* in_obj) { return next_step_using_obj(in_obj, 0, 0, 0, 0); }
  // The sender of "event_change_tuto_state" (an event_record whose data is the json
  // record {type, additional_info}): what the running step asks of the screens.
  virtual platform::event_dispatcher& events() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_tutorial_service : public tutorial_service {
 public:
  bool is_playing(int) override { return false; }
  int current_type() override { return 0; }
  bool start(int) override { return false; }
  bool is_exist(int) override { return false; }
  bool push_data(int, bool) override { return false; }
  bool is_tutorial_loaded() override { return false; }
  bool end() override { return false; }
  bool next_step(double, std::any) override { return false; }
  bool next_step_when_loaded(std::any) override { return false; }
  bool next_step_if_playing(int, int) override { return false; }
  bool next_step_using_obj(const platform::display_object*, double, double, double, double) override { return false; }
  platform::event_dispatcher& events() override { return events_; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(tutorial_service, tutorial, "tutorial/tutorial_installer.h")

}  // namespace vesk::logic::services
