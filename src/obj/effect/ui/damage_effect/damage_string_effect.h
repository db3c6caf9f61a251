#pragma once
// A damage number: pops up to 2.5 times its size and back in 0.2 s around its centre,
// hangs 0.2 s, then rises 30 px while fading out in 0.8 s. Coloured by the kind of hit
// and, for ordinary hits, by the side of the hurt unit.
#include <cstdint>
#include <memory>
#include <string>

#include "obj/effect/ui/damage_effect/damage_effect.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::obj::effect::ui::damage_effect {

class damage_string_effect : public damage_effect {
 public:
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 100;
  static constexpr float DEFAULT_SIZE = 45;
  static constexpr uint32_t TXT_COLOR_NORMAL_MY_TEAM = 0xD91F17;
  static constexpr uint32_t TXT_COLOR_NORMAL_ENEMY_TEAM = 0x800CA3;
  static constexpr uint32_t TXT_COLOR_CRITICAL = 0xFF0000;
  static constexpr uint32_t TXT_COLOR_SKILL = 0x0000FF;
  static constexpr uint32_t TXT_COLOR_SKILL_DPS_POISON = 0x26BB10;
  static constexpr uint32_t TXT_COLOR_SKILL_DPS = 0x767676;
  static constexpr double LIFE = 1.2;
  // After its pop and hang (0.4 s) a number rises RISE units over RISE_TIME seconds.
  static constexpr double RISE = 30;
  static constexpr double RISE_TIME = 0.8;

  static std::shared_ptr<damage_string_effect> create();
  bool set_info(double in_damage, int32_t in_damage_type, int32_t in_dps_buff_type, int32_t in_team);
  void dispose() override;
  const platform::text_field* text() const { return txt_.get(); }

 protected:
  damage_string_effect();
  void start_ani() override;
  bool apply(double in_time) override;

 private:
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::obj::effect::ui::damage_effect
