#pragma once
// A hand of the dragon: "ability1" runs on into "ability1_point", "ability2" through its
// three point animations; the last ones (like "hand ready") end in the idle animation.
#include <memory>

#include "obj/monster_big/ui/handed/unit_model_handed.h"

namespace vesk::obj::monster_big::ui::part::type::dragon_hand {

class unit_model_dragon_hand : public ::vesk::obj::monster_big::ui::handed::unit_model_handed {
 public:
  static std::shared_ptr<unit_model_dragon_hand> create(double in_origin_scale) {
    return platform::make_node<unit_model_dragon_hand>(in_origin_scale);
  }

 protected:
  explicit unit_model_dragon_hand(double in_origin_scale);
};

}  // namespace vesk::obj::monster_big::ui::part::type::dragon_hand
