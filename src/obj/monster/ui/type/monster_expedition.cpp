/*
 * Drops the requested direction and hands the base DIR_LEFT, so the base's own handling and result
 * still apply.
 */
#include "obj/monster/ui/type/monster_expedition.h"

#include "obj/unit/unit_enum.h"

namespace vesk::obj::monster::ui::type {

monster_expedition::monster_expedition(logic::data::monster_make_data in_make_data)
    : monster(std::move(in_make_data)) {}

bool monster_expedition::set_dir(int) { return monster::set_dir(::vesk::obj::unit::unit_enum::DIR_LEFT); }

}  // namespace vesk::obj::monster::ui::type
