#pragma once
// Tutorial 50, in the lobby while the player holds a rebirth point: the heroine is
// reinforced from her card, then one pet from its card in pet management, both for free
// while the tutorial plays; then the player is led to the start button.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_reinforcement : public type_feature {
 public:
  explicit type_reinforcement(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
