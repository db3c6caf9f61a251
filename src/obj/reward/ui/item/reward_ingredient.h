#pragma once
// Ingredients (type 6): the ingredient's icon; stays until tapped or collected; in the
// fire mountain dungeon it flies to the ingredient's reward slot, elsewhere it rises;
// shows the ingredient notice.
#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui::item {

class reward_ingredient : public reward_abstract {
 protected:
  reward_ingredient(int32_t in_index, double in_value) : reward_abstract(6, in_index, in_value) {}
  void init() override;
  void hide_effect(double in_delay) override;
  // Shakes the slot the drop flew to.
  void on_complete_hide_effect() override;
  void show_notice() override;
};

}  // namespace vesk::obj::reward::ui::item
