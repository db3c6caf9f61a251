#pragma once
// The base of every pooled battle effect: a display container of one base type that
// shows itself (after a delay), runs its motion, and sends "event_complete" when the
// motion is over (its group then hides it and pools it). Disposing twice is harmless;
// a disposed effect has base type -1 and is never handed out again.
#include <cstdint>

#include "logic/util/timeout_obj.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui {

class effect_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE = "event_complete";

  int32_t base_type() const { return base_type_; }
  bool did_init() const { return did_init_; }
  virtual void show(double in_delay);
  virtual void hide();
  void dispose() override;

 protected:
  explicit effect_abstract(int32_t in_base_type);
  // Hides the effect and tells its group it may be reused.
  void complete();

  bool did_init_ = false;
  // Delays the showing of the display kinds (real time).
  ::vesk::logic::util::timeout_obj timeout_obj_;

 private:
  int32_t base_type_;
};

}  // namespace vesk::obj::effect::ui
