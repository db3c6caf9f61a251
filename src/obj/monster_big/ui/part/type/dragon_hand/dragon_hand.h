#pragma once
// A hand of the dragon: the two-handed bosses' hand with its own model.
#include "obj/monster_big/ui/part/handed/handed_hand_of.h"
#include "obj/monster_big/ui/part/type/dragon_hand/unit_model_dragon_hand.h"

namespace vesk::obj::monster_big::ui::part::type::dragon_hand {

using dragon_hand = ::vesk::obj::monster_big::ui::part::handed::handed_hand_of<unit_model_dragon_hand>;

}  // namespace vesk::obj::monster_big::ui::part::type::dragon_hand
