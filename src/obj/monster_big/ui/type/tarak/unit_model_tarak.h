#pragma once
// Tarak's body model: "appear" and "hand ready" send their end events; "thunder" and
// "fireball" run on into their point animations and cast; each point animation ends
// the unique ability.
#include <memory>

#include "obj/monster_big/ui/handed/unit_model_handed.h"
#include "obj/monster_big/ui/type/tarak/monster_big_tarak_enum.h"

namespace vesk::obj::monster_big::ui::type::tarak {

class unit_model_tarak : public ::vesk::obj::monster_big::ui::handed::unit_model_handed {
 public:
  static std::shared_ptr<unit_model_tarak> create(double in_origin_scale) {
    return platform::make_node<unit_model_tarak>(in_origin_scale);
  }

 protected:
  explicit unit_model_tarak(double in_origin_scale)
      : unit_model_handed(
            in_origin_scale,
            ::vesk::obj::monster_big::ui::handed::body_steps_two_abilities(
                monster_big_tarak_enum::ANI_NAME_ABILITY1, monster_big_tarak_enum::ANI_NAME_ABILITY1_POINT,
                monster_big_tarak_enum::ANI_NAME_ABILITY2, monster_big_tarak_enum::ANI_NAME_ABILITY2_POINT)) {}
};

}  // namespace vesk::obj::monster_big::ui::type::tarak
