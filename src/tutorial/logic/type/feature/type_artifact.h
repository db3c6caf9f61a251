#pragma once
// Tutorial 12, in a main-dungeon battle from stage 190 while artifact 0 is not owned:
// through the battle menu to the artifact home's shop, where artifact 0 is bought for
// free, then back to the owned artifacts. It walks the skill tutorials' script without
// their slot and equip steps.
#include "tutorial/logic/type/feature/type_skill.h"

namespace vesk::tutorial::logic::type::feature {

class type_artifact : public type_skill {
 public:
  explicit type_artifact(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
