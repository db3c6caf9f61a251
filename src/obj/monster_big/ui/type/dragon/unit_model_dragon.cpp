/*
 * Feeds the two-handed body model a table that chains the dragon's animations. A row names an
 * animation, the one that follows it and the event it sends; an empty follower closes the chain.
 */
#include "obj/monster_big/ui/type/dragon/unit_model_dragon.h"

#include "obj/monster_big/ui/handed/monster_big_handed.h"
#include "obj/monster_big/ui/type/dragon/monster_big_dragon_enum.h"

namespace vesk::obj::monster_big::ui::type::dragon {

namespace {
using e = monster_big_dragon_enum;
using handed = ::vesk::obj::monster_big::ui::handed::monster_big_handed;
using ::vesk::obj::monster_big::ui::handed::ani_step;
constexpr const char* CAST = "unique_ability";
constexpr const char* END = "unique_ability_end";
}  // namespace

// An ability casts once for each of its rows that carries CAST: ability1 has one such row, while
// ability2, point1 and point2 give three casts. END sits only on the last point animation of each
// ability, so an added point animation belongs before that row.
unit_model_dragon::unit_model_dragon(double in_origin_scale)
    : unit_model_handed(in_origin_scale,
                        std::vector<ani_step>{{handed::ANI_NAME_APPEAR, "", handed::EVENT_APPEAR_ANI_END},
                                              {handed::ANI_NAME_HAND_READY, "", handed::EVENT_HAND_READY_ANI_END},
                                              {e::ANI_NAME_ABILITY1, e::ANI_NAME_ABILITY1_POINT, CAST},
                                              {e::ANI_NAME_ABILITY2, e::ANI_NAME_ABILITY2_POINT1, CAST},
                                              {e::ANI_NAME_ABILITY2_POINT1, e::ANI_NAME_ABILITY2_POINT2, CAST},
                                              {e::ANI_NAME_ABILITY2_POINT2, e::ANI_NAME_ABILITY2_POINT3, CAST},
                                              {e::ANI_NAME_ABILITY1_POINT, "", END},
                                              {e::ANI_NAME_ABILITY2_POINT3, "", END}}) {}

}  // namespace vesk::obj::monster_big::ui::type::dragon
