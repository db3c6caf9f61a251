#include "obj/monster/ui/type/monster_martin_ball.h"

namespace vesk::obj::monster::ui::type {

monster_martin_ball::monster_martin_ball(logic::data::monster_make_data in_make_data)
    : monster(std::move(in_make_data)) {}

// The hit is already delivered: the ball bursts without its attack effect.
bool monster_martin_ball::do_after_attack() { return dead(true); }

}  // namespace vesk::obj::monster::ui::type
