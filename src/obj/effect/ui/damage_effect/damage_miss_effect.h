#pragma once
// The miss picture of a dodged hit: it trembles 0.15 s around its place, hangs 0.2 s
// and fades out in 0.8 s where the last tremble left it.
#include <memory>

#include "obj/effect/ui/damage_effect/damage_effect.h"

namespace vesk::platform {
class image;
}

namespace vesk::obj::effect::ui::damage_effect {

class damage_miss_effect : public damage_effect {
 public:
  static constexpr double WIDTH = 81;
  static constexpr double HEIGHT = 40;
  static constexpr const char* TEXTURE = "game/miss";
  static constexpr double LIFE = 1.15;

  static std::shared_ptr<damage_miss_effect> create();
  void dispose() override;

 protected:
  damage_miss_effect();
  void start_ani() override;
  bool apply(double in_time) override;

 private:
  std::shared_ptr<platform::image> img_;
};

}  // namespace vesk::obj::effect::ui::damage_effect
