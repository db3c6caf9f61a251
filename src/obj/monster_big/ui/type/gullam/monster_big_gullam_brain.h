#pragma once
// Gullam's brain: Tarak's (skill 6, appear 13, hand ready 14; no sleep).
#include "obj/monster_big/ui/type/tarak/monster_big_tarak_brain.h"

namespace vesk::obj::monster_big::ui::type::gullam {

using monster_big_gullam_brain = ::vesk::obj::monster_big::ui::type::tarak::monster_big_tarak_brain;

}  // namespace vesk::obj::monster_big::ui::type::gullam
