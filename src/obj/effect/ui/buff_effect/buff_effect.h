#pragma once
// A gain text ("+" and the whole part of the amount): fades in over 0.3 s, hangs 0.2 s,
// then rises 30 px while fading out in 0.5 s. Runs on the real-time clock.
#include <cstdint>
#include <memory>

#include "obj/effect/ui/damage_effect/damage_effect.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::obj::effect::ui::buff_effect {

class buff_effect : public damage_effect::damage_effect {
 public:
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 100;
  static constexpr float DEFAULT_SIZE = 40;
  static constexpr double LIFE = 1.0;

  static std::shared_ptr<buff_effect> create();
  bool set_info(double in_value, uint32_t in_color, uint32_t in_size);
  void dispose() override;
  const platform::text_field* text() const { return txt_.get(); }

 protected:
  buff_effect();
  void start_ani() override;
  bool apply(double in_time) override;

 private:
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::obj::effect::ui::buff_effect
