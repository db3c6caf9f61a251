#pragma once
// Summoning skills that make field objects (towers, ghosts, the sword spirit) in the
// caster side's field-object list, their origin stats taken as shares of the caster's.
#include <any>
#include <memory>

#include "logic/services/game_obj_service.h"
#include "obj/unit/skill/unit_skill_make_obj.h"

namespace vesk::obj::unit {
class unit_list;
}

namespace vesk::obj::unit::skill {

// The five permanent raises of a summoned object (attack, skill attack, defence, skill
// defence, hp).
using summon_buffs = ::vesk::logic::services::game_obj_stats;

class unit_skill_make_game_obj : public unit_skill_make_obj {
 public:
  using unit_skill_make_obj::unit_skill_make_obj;

  std::shared_ptr<unit_list> game_obj_list_using_team() const;
  // False without a caster, its stats or its unit data; else whether the object was
  // made, owned by the caster at its level, from its origin stats, raised by the buffs.
  bool make_obj_internal(int in_index, double in_x, double in_y, unit_list* in_list, double in_live_duration,
                         std::any in_additional_info, const summon_buffs& in_buffs, bool in_need_effect,
                         bool in_use_stat_ratio) const;

 protected:
  // Living, shown objects of the index made by the caster in the list.
  int live_count(int in_index) const;
  // The replacing kinds: the caster's objects of the index die, then in_count are made
  // in a column from x in_x (the answered x is used), stepping in_step.
  bool replace_column(int in_index, int in_count, double in_x, double in_step, double in_live_duration,
                      const std::any& in_additional_info, const summon_buffs& in_buffs) const;
};

}  // namespace vesk::obj::unit::skill
