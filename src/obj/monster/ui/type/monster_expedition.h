#pragma once
// The expedition monsters (67, 68, 70, 71): always face left.

#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_expedition : public monster {
 public:
  explicit monster_expedition(logic::data::monster_make_data in_make_data);
  bool set_dir(int in_dir) override;
};

}  // namespace vesk::obj::monster::ui::type
