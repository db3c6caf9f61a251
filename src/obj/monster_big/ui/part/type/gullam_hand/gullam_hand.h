#pragma once
// A hand of Gullam: the two-handed bosses' hand with its own model.
#include "obj/monster_big/ui/part/handed/handed_hand_of.h"
#include "obj/monster_big/ui/part/type/gullam_hand/unit_model_gullam_hand.h"

namespace vesk::obj::monster_big::ui::part::type::gullam_hand {

using gullam_hand = ::vesk::obj::monster_big::ui::part::handed::handed_hand_of<unit_model_gullam_hand>;

}  // namespace vesk::obj::monster_big::ui::part::type::gullam_hand
