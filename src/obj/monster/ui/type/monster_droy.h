#pragma once
// Droy (monster 69): wears a stone decoration.

#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_droy : public monster {
 public:
  explicit monster_droy(logic::data::monster_make_data in_make_data);

 protected:
  bool init() override;
};

}  // namespace vesk::obj::monster::ui::type
