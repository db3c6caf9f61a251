#pragma once
// Tutorial 6, in a main-dungeon battle while the player holds a reward box: the box is
// opened with star stones for free and gives one fixed weapon, which the player then
// equips from hero management. The id is recorded at the step where the free opening is
// tapped, before the box is opened, so an interrupted run can never open a second free box.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_reward_box : public type_feature {
 public:
  // The equipment index of the item the tutorial's box gives.
  static constexpr int EQUIPMENT_INDEX_FOR_TUTO = 1;

  explicit type_reward_box(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
