#pragma once
// Gullam's body model: Tarak's, with the same animation names and model events.
#include "obj/monster_big/ui/type/tarak/unit_model_tarak.h"

namespace vesk::obj::monster_big::ui::type::gullam {

using unit_model_gullam = ::vesk::obj::monster_big::ui::type::tarak::unit_model_tarak;

}  // namespace vesk::obj::monster_big::ui::type::gullam
