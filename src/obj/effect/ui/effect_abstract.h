#pragma once
// The base of every pooled battle effect: a display container of one base type that
// shows itself, runs its motion, and sends "complete" when the motion is over (its
// group then hides it and pools it). Disposing twice is harmless.
#include <cstdint>

#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui {

class effect_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE = "complete";

  int32_t base_type() const { return base_type_; }
  virtual void show(double in_delay);
  virtual void hide();
  void dispose() override;

 protected:
  explicit effect_abstract(int32_t in_base_type);
  // Hides the effect and tells its group it may be reused.
  void complete();

 private:
  int32_t base_type_;
};

}  // namespace vesk::obj::effect::ui
