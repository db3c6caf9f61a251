#pragma once
// A gold box (type 0) or gold pack (type 3): a still picture that collects itself 1 s
// after landing and flies to the gold counter.
#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui::item {

class reward_gold_img : public reward_abstract {
 protected:
  reward_gold_img(int32_t in_type, int32_t in_index, double in_value) : reward_abstract(in_type, in_index, in_value) {}
  void init() override;
  void on_complete_move() override { collect_later(); }
  void hide_effect(double in_delay) override;
  void on_complete_hide_effect() override;
};

}  // namespace vesk::obj::reward::ui::item
