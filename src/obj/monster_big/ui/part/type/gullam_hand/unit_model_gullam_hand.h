#pragma once
// A hand of Gullam: plays the same animations as Tarak's hands and runs them on the same
// way ("thunder" into "thunder point", "fireball" into "fireball point").
#include "obj/monster_big/ui/part/type/tarak_hand/unit_model_tarak_hand.h"

namespace vesk::obj::monster_big::ui::part::type::gullam_hand {

using unit_model_gullam_hand = ::vesk::obj::monster_big::ui::part::type::tarak_hand::unit_model_tarak_hand;

}  // namespace vesk::obj::monster_big::ui::part::type::gullam_hand
