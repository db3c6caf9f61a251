#pragma once
// The Martin balls (monsters 25, 26, 27): die at once after their hit, without the
// attack effect.
#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_martin_ball : public monster {
 public:
  explicit monster_martin_ball(logic::data::monster_make_data in_make_data);
  bool do_after_attack() override;
};

}  // namespace vesk::obj::monster::ui::type
