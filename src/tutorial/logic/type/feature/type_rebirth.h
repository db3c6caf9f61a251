#pragma once
// Tutorial 7, in a main-dungeon battle once a rebirth would earn a point: through the
// battle menu to the rebirth menu, whose tap opens the rebirth popup and ends it. It grants
// nothing; the popups stay open for the player.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_rebirth : public type_feature {
 public:
  explicit type_rebirth(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
