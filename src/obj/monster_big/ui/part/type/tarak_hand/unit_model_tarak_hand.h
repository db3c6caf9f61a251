#pragma once
// A hand of Tarak: "thunder" and "fireball" run on into their point animations, which
// (like "hand ready") end in the idle animation.
#include <memory>

#include "obj/monster_big/ui/handed/unit_model_handed.h"
#include "obj/monster_big/ui/type/tarak/monster_big_tarak_enum.h"

namespace vesk::obj::monster_big::ui::part::type::tarak_hand {

class unit_model_tarak_hand : public ::vesk::obj::monster_big::ui::handed::unit_model_handed {
 public:
  static std::shared_ptr<unit_model_tarak_hand> create(double in_origin_scale) {
    return platform::make_node<unit_model_tarak_hand>(in_origin_scale);
  }

 protected:
  using enums = ::vesk::obj::monster_big::ui::type::tarak::monster_big_tarak_enum;
  explicit unit_model_tarak_hand(double in_origin_scale)
      : unit_model_handed(in_origin_scale, ::vesk::obj::monster_big::ui::handed::hand_steps_two_abilities(
                                               enums::ANI_NAME_ABILITY1, enums::ANI_NAME_ABILITY1_POINT,
                                               enums::ANI_NAME_ABILITY2, enums::ANI_NAME_ABILITY2_POINT)) {}
};

}  // namespace vesk::obj::monster_big::ui::part::type::tarak_hand
