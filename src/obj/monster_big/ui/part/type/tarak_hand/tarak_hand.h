#pragma once
// A hand of Tarak: the two-handed bosses' hand with its own model.
#include "obj/monster_big/ui/part/handed/handed_hand_of.h"
#include "obj/monster_big/ui/part/type/tarak_hand/unit_model_tarak_hand.h"

namespace vesk::obj::monster_big::ui::part::type::tarak_hand {

using tarak_hand = ::vesk::obj::monster_big::ui::part::handed::handed_hand_of<unit_model_tarak_hand>;

}  // namespace vesk::obj::monster_big::ui::part::type::tarak_hand
