#pragma once
// Soul stones (type 24): the soul stone icon, untouchable; flies to the soul stone
// display when collected.
#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui::item {

class reward_soul_stone : public reward_abstract {
 protected:
  reward_soul_stone(int32_t in_index, double in_value) : reward_abstract(24, in_index, in_value) {}
  void init() override;
  // Flies to where the soul stone counter was placed; (0, 0) before any was.
  void hide_effect(double in_delay) override;
};

}  // namespace vesk::obj::reward::ui::item
