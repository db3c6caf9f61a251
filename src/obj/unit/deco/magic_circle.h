#pragma once
// The magic circle under a unit that shows buff marks: one particle effect sized for
// the unit's body width, its life span following the game speed.
// TODO: the particle effect (effect type 108, the "magic_circle" particle) belongs to
// the attack-delivery subsystem; until it exists the circle is a flat placeholder disc
// of the same size.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::obj::unit::deco {

class magic_circle : public platform::display_object_container {
 public:
  // Particle sizes: body width / particle size x 4, at most x 2.
  static constexpr double SCALE_OFFSET = 4;
  static constexpr double MAX_SCALE = 2;
  static std::shared_ptr<magic_circle> create(double in_unit_width);
  bool show();
  bool hide();
  // The particle life-span factor: 1 / game speed, set at each show.
  double life_span_factor() const { return life_span_factor_; }
  void dispose() override;

 protected:
  magic_circle() = default;

 private:
  std::shared_ptr<platform::display_object> effect_;
  double life_span_factor_ = 1;
};

}  // namespace vesk::obj::unit::deco
