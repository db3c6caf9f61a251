#pragma once
// Tints an object towards a colour by a strength 0..1, animated, optionally out and back
// (a hit flash: half the time towards the colour, half back) and optionally reset to no
// tint at the end, which also takes the filter off the object.
#include <cstdint>

#include "ui/effect/effect_abstract.h"

namespace vesk::ui::effect {

class effect_tint : public effect_abstract {
 public:
  using effect_abstract::effect_abstract;

  bool play(uint32_t in_color, double in_duration, double in_value, bool in_force, bool in_restore,
            bool in_reset_after);
  bool reset(uint32_t in_color, double in_value);
  uint32_t color() const { return color_; }
  uint32_t color_origin() const { return color_origin_; }
  void dispose() override;

 protected:
  bool set_filter_value(double in_value) override;

 private:
  void on_first_phase();
  void finish();

  uint32_t color_ = 0xFFFFFF;
  uint32_t color_origin_ = 0xFFFFFF;
  bool is_reset_after_ani_ = false;
};

}  // namespace vesk::ui::effect
