#pragma once
// The tower's scenery planner: it chooses only the four field types of a floor (the
// floors below, at, above and two above the floor being fought); the background is
// fixed by the controller and there is no sky decoration, effect or weather. Owned by
// the tower's controller.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::util {

// The field chooser: the types of floor n - 1, n, n + 1 and n + 2 by their parity.
class util_bg_field : public ingame_abstract::util::util_bg_abstract {
 public:
  // Only the floor is used; answers the normal type.
  int refresh(int in_bg_type, int in_floor, int in_excluded_type, bool in_is_boss) override;

  int prev_type = -1;
  int normal_type = -1;
  int high_type = -1;
  int sub_type = -1;
};

class util_bg_manager : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  void init() override;
  // Never refuses: stores the floor and its four field types (the boss flag is unused).
  bool refresh(int in_floor, bool in_is_boss_floor) override;
  bool clear() override;

  int field_type_prev() const { return field_ ? field_->prev_type : -1; }
  int field_type_normal() const { return field_ ? field_->normal_type : -1; }
  int field_type_high() const { return field_ ? field_->high_type : -1; }
  int field_type_sub() const { return field_ ? field_->sub_type : -1; }

 private:
  std::unique_ptr<util_bg_field> field_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::util
