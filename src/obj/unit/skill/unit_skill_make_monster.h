#pragma once
// Summoning skills that make monsters in the caster side's monster list, with a limit of
// living, shown summons of one index made by the caster; column placement for the kinds
// that stack their summons above and below the caster.
#include <any>
#include <memory>

#include "obj/unit/skill/unit_skill_make_obj.h"

namespace vesk::obj::unit {
class unit_list;
}

namespace vesk::obj::unit::skill {

class unit_skill_make_monster : public unit_skill_make_obj {
 public:
  unit_skill_make_monster(unit* in_unit, int in_skill_index, int in_monster_index, int in_max_count)
      : unit_skill_make_obj(in_unit, in_skill_index), monster_index_(in_monster_index), max_count_(in_max_count) {}
  bool is_enable_use() const override;
  std::shared_ptr<unit_list> monster_list() const;
  // Living units made by the caster in the list, of any index, shown or not.
  int exist_monster_count() const;

 protected:
  // Makes up to in_count summons in a column around the caster at x in_x, stepping
  // in_step between heights; with in_stop_at_max it stops once the live count reaches
  // max_count_.
  void make_column(int in_count, double in_x, double in_step, double in_life, double in_attack_add,
                   double in_defence_add, std::any in_info, bool in_stop_at_max) const;
  int monster_index_;
  int max_count_;
};

}  // namespace vesk::obj::unit::skill
