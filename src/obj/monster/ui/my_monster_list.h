#pragma once
// The player side's monsters (team 1, ids from 501): summons of the player's units and
// the monster of the heroine's monster skill.
#include "obj/monster/ui/monster_list_abstract.h"

namespace vesk::obj::monster::ui {

class my_monster_list : public monster_list_abstract {
 public:
  my_monster_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                  std::shared_ptr<platform::display_object_container> in_layer_ground);
};

}  // namespace vesk::obj::monster::ui
