#pragma once
// The Droobies (monsters 64, 65): die at once after a successful skill, which turns them
// into the unit their reservation names (a pet or a boss monster).
#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_drooby : public monster {
 public:
  explicit monster_drooby(logic::data::monster_make_data in_make_data);
  bool use_skill() override;
  void dispose() override;
  int change_unit_type() const { return change_unit_type_; }
  int change_unit_index() const { return change_unit_index_; }

 private:
  int change_unit_type_ = -1;
  int change_unit_index_ = -1;
};

}  // namespace vesk::obj::monster::ui::type
