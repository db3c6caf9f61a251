#pragma once
// Star stones (type 1): the type's icon; collects itself 1 s after landing and flies to
// the star stone counter.
#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui::item {

class reward_star_stone : public reward_abstract {
 public:
  static constexpr double COUNTER_X = 525;

 protected:
  reward_star_stone(int32_t in_index, double in_value) : reward_abstract(1, in_index, in_value) {}
  void init() override;
  void on_complete_move() override { collect_later(); }
  void hide_effect(double in_delay) override { hide_effect_move(in_delay, COUNTER_X, 20); }
  void on_complete_hide_effect() override;
};

}  // namespace vesk::obj::reward::ui::item
