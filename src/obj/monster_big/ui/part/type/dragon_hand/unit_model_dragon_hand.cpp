/*
 * Gives the shared two-handed model the animation steps of the dragon's hand.
 */
#include "obj/monster_big/ui/part/type/dragon_hand/unit_model_dragon_hand.h"

#include "obj/monster_big/ui/type/dragon/monster_big_dragon_enum.h"

namespace vesk::obj::monster_big::ui::part::type::dragon_hand {

namespace {
using e = ::vesk::obj::monster_big::ui::type::dragon::monster_big_dragon_enum;
using ::vesk::obj::monster_big::ui::handed::ani_step;
}  // namespace

// Each row starts with an animation and the one that follows it. The second ability is a chain:
// the follower in one row opens the next, so renaming a point in one row alone would break the
// run.
unit_model_dragon_hand::unit_model_dragon_hand(double in_origin_scale)
    : unit_model_handed(in_origin_scale,
                        std::vector<ani_step>{{e::ANI_NAME_ABILITY1, e::ANI_NAME_ABILITY1_POINT, ""},
                                              {e::ANI_NAME_ABILITY2, e::ANI_NAME_ABILITY2_POINT1, ""},
                                              {e::ANI_NAME_ABILITY2_POINT1, e::ANI_NAME_ABILITY2_POINT2, ""},
                                              {e::ANI_NAME_ABILITY2_POINT2, e::ANI_NAME_ABILITY2_POINT3, ""}}) {}

}  // namespace vesk::obj::monster_big::ui::part::type::dragon_hand
