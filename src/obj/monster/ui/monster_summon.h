#pragma once
// The monsters a unit summons onto a side's monster list (the monster service's summons).
#include <any>

namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit

namespace vesk::obj::monster::ui {

class monster_summon {
 public:
  // Puts a monster made by in_maker on the list (a monster list of the maker's side).
  // With the maker's stat the monster takes the maker's current stats times its row's
  // ratios plus the additions and the side's summon buffs; without, it computes its
  // stats from its row at the maker's level.
  static bool make(int in_index, double in_x, double in_y, unit::unit* in_maker, unit::unit_list* in_list,
                   double in_atk, double in_skill_atk, double in_def, double in_skill_def, double in_hp,
                   double in_live_duration, bool in_use_maker_stat, std::any in_additional_info = {},
                   int in_make_type = 1);
};

}  // namespace vesk::obj::monster::ui
