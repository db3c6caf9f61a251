#pragma once
// Gullam's constants: its unique abilities, animation names and model events are
// Tarak's, with the same values.
#include "obj/monster_big/ui/type/tarak/monster_big_tarak_enum.h"

namespace vesk::obj::monster_big::ui::type::gullam {

using monster_big_gullam_enum = ::vesk::obj::monster_big::ui::type::tarak::monster_big_tarak_enum;

}  // namespace vesk::obj::monster_big::ui::type::gullam
