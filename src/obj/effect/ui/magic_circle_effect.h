#pragma once
// The magic circle under a unit that shows buff marks: the particle effect 108 (the
// "magic_circle" particle, endless) sized for the unit's body width, its particles'
// life span following the game speed. Owned by the unit's under-unit scene, made once
// and then only shown and hidden.
#include <memory>

#include "obj/unit/deco/deco_parts.h"

namespace vesk::obj::effect::ui::particle_effect {
class particle_effect;
}

namespace vesk::obj::effect::ui {

class magic_circle_effect : public ::vesk::obj::unit::deco::magic_circle {
 public:
  // Without the effect's definition the circle stays empty.
  static std::shared_ptr<magic_circle_effect> create(double in_unit_width);
  bool show() override;
  bool hide() override;
  // The particle life-span factor: 1 / game speed, set at each show.
  double life_span_factor() const { return life_span_factor_; }
  const std::shared_ptr<particle_effect::particle_effect>& effect() const { return effect_; }
  void dispose() override;

 protected:
  magic_circle_effect() = default;

 private:
  std::shared_ptr<particle_effect::particle_effect> effect_;
  double life_span_factor_ = 1;
};

}  // namespace vesk::obj::effect::ui
