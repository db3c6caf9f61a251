/*
 * Binds the shared monster list to team 1 with a default id of 500, just below the first id in
 * use.
 */
#include "obj/monster/ui/my_monster_list.h"

namespace vesk::obj::monster::ui {

my_monster_list::my_monster_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                                 std::shared_ptr<platform::display_object_container> in_layer_ground)
    : monster_list_abstract(std::move(in_layer_sky), std::move(in_layer_ground), 1, 500, "my_monster_list") {}

}  // namespace vesk::obj::monster::ui
