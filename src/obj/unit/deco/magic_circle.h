#pragma once
// The magic circle under a unit that shows buff marks: the particle effect 108 (the
// "magic_circle" particle, endless) sized for the unit's body width, its particles'
// life span following the game speed. Owned by the unit's under-unit scene, made once
// and then only shown and hidden.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui::particle_effect {
class particle_effect;
}

namespace vesk::obj::unit::deco {

class magic_circle : public platform::display_object_container {
 public:
  // Without the effect's definition the circle stays empty.
  static std::shared_ptr<magic_circle> create(double in_unit_width);
  bool show();
  bool hide();
  // The particle life-span factor: 1 / game speed, set at each show.
  double life_span_factor() const { return life_span_factor_; }
  const std::shared_ptr<::vesk::obj::effect::ui::particle_effect::particle_effect>& effect() const { return effect_; }
  void dispose() override;

 protected:
  magic_circle() = default;

 private:
  std::shared_ptr<::vesk::obj::effect::ui::particle_effect::particle_effect> effect_;
  double life_span_factor_ = 1;
};

}  // namespace vesk::obj::unit::deco
