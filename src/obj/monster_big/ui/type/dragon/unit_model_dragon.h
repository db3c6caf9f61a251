#pragma once
// The dragon's body model: "appear" and "hand ready" send their end events; "ability1"
// runs on into "ability1_point" and casts once; "ability2" runs through its three point
// animations and casts at the start of each; the last point animation of either ends
// the unique ability.
#include <memory>

#include "obj/monster_big/ui/handed/unit_model_handed.h"

namespace vesk::obj::monster_big::ui::type::dragon {

class unit_model_dragon : public ::vesk::obj::monster_big::ui::handed::unit_model_handed {
 public:
  static std::shared_ptr<unit_model_dragon> create(double in_origin_scale) {
    return platform::make_node<unit_model_dragon>(in_origin_scale);
  }

 protected:
  explicit unit_model_dragon(double in_origin_scale);
};

}  // namespace vesk::obj::monster_big::ui::type::dragon
