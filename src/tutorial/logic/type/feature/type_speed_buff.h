#pragma once
// Tutorial 3, in a main-dungeon battle from stage 3 on while the 3X speed buff is not
// held: it points at the game-speed control, then at the 3X offer of the speed-buff popup,
// which is free while it plays; buying it ends and records the tutorial.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_speed_buff : public type_feature {
 public:
  explicit type_speed_buff(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
