#pragma once
// Tutorial 8, in a main-dungeon battle while a mission reward can be received: through
// the battle menu to the mission home's missions tab, where the player takes the reward
// of the first row.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_mission : public type_feature {
 public:
  explicit type_mission(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
