#pragma once
// Changes an object's brightness (-1..1, 0 unchanged), animated, optionally out and back.
// It never puts its filter back on the object nor takes it off.
#include "ui/effect/effect_abstract.h"

namespace vesk::ui::effect {

class effect_bright : public effect_abstract {
 public:
  using effect_abstract::effect_abstract;

  bool play(double in_duration, double in_value, bool in_force, bool in_restore);
  bool reset(double in_value);

 protected:
  bool set_filter_value(double in_value) override;

 private:
  void on_first_phase();
  void finish() { is_ani_ing_ = false; }
};

}  // namespace vesk::ui::effect
