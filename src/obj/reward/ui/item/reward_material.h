#pragma once
// A boss material (type 8): its picture from the material's file; never takes touches
// (collected by the stage), rises away and shows the material notice.
#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui::item {

class reward_material : public reward_abstract {
 protected:
  reward_material(int32_t in_index, double in_value) : reward_abstract(8, in_index, in_value) {}
  void init() override;
  void show_notice() override;
  // Shakes the boss dungeon's reward slot of the material.
  void on_complete_hide_effect() override;
};

}  // namespace vesk::obj::reward::ui::item
