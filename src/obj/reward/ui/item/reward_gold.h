#pragma once
// A gold coin (type 2): a looping coin animation; collects itself 1 s after landing and
// flies to the gold counter. The only kind the drop layer keeps for reuse.
#include <memory>

#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::platform {
class movie_clip;
}

namespace vesk::obj::reward::ui::item {

class reward_gold : public reward_abstract {
 public:
  // Where the gold counter of the currency bar stands (normal layout).
  static constexpr double COUNTER_X = 300;
  static constexpr double COUNTER_Y = 20;

  bool show() override;
  bool hide() override;
  void dispose() override;

 protected:
  reward_gold(int32_t in_index, double in_value) : reward_abstract(2, in_index, in_value) {}
  void init() override;
  void on_complete_move() override { collect_later(); }
  void hide_effect(double in_delay) override { hide_effect_move(in_delay, COUNTER_X, COUNTER_Y); }
  void on_complete_hide_effect() override;

 private:
  std::shared_ptr<platform::movie_clip> clip_;
};

}  // namespace vesk::obj::reward::ui::item
