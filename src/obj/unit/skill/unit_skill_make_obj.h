#pragma once
// Base of the summoning skills: a cast makes the summons; the kinds decide what, how
// many, where and for how long.
#include <functional>
#include <optional>
#include <vector>

#include "logic/util/position.h"
#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_obj : public unit_skill_abstract {
 public:
  using unit_skill_abstract::unit_skill_abstract;
  bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect, int in_target_type,
                 int in_layer_type) override;
  virtual bool make_obj() { return false; }
  // A free home position of the side for that unit kind, from x (-1: the side's home x)
  // and y (-1: the middle lane), searching up (-1) or down (+1); none without the kind's
  // record or the side.
  std::optional<logic::util::position> find_home_pos(int in_team, int in_unit_type, int in_unit_index, double in_x,
                                                     double in_y, int in_y_dir) const;

 protected:
  // One element drawn uniformly from the process-wide random source; -1 for none.
  static int pick_uniform(const std::vector<int>& in_pool);
  // Column placement around the caster: summon k asks the home search from x in_search_x
  // at the upper height minus the step, upward, when k is even, and at the lower height
  // plus the step, downward, when k is odd; both heights start at the caster's y and
  // take the answered y. A summon the search finds no place for is skipped. in_stop
  // ends the cast before summon k; in_make makes summon k at the answered position.
  void place_column(int in_count, int in_unit_type, int in_unit_index, double in_search_x, double in_step,
                    const std::function<bool()>& in_stop,
                    const std::function<void(int, const logic::util::position&)>& in_make) const;
};

}  // namespace vesk::obj::unit::skill
