#pragma once
// The steps the unit kinds built from a table row share (heroine, pets, monsters,
// field objects, animals): the model, brain and hit box from the row's base stat, the
// skeletal file's load, the side's hp gauge, the "loaded" report after the model, and
// the stat, ability and skill rules of the table kinds. Adds no state to unit; each
// kind calls the steps it uses in its own order.
#include <string>

#include "obj/unit/unit.h"

namespace vesk::obj::unit {

namespace stat {
class unit_base_stat;
}

class unit_kind : public unit {
 protected:
  using unit::unit;

  // Model at in_scale, brain under the row's name, events, the row's base info (with
  // the kind's sub type) and its hit box at in_scale.
  void init_using_base_stat(const stat::unit_base_stat& in_base, double in_scale, const std::string& in_name,
                            int in_name_sub_type, int in_unit_sub_type = -1);
  // Starts loading the skeletal file placed by the row's offsets; with in_count_file
  // its name joins the loaded files the unit manager clears. False without a model.
  bool init_armature_using_base_stat(const std::string& in_path, const std::string& in_file_name,
                                     const stat::unit_base_stat& in_base, bool in_count_file = true);
  // Idle once the model is there: a brain in no state yet enters its idle state.
  void idle_after_load();
  // The lists hear "loaded" 1 ms after the model; a unit disposed by then sends nothing.
  void dispatch_loaded_later();
  // The field gauge of the unit's side; none for a unit shown on a screen.
  void init_hp_gauge_of_team();

  // Stat and abilities taken whole from an owned record (heroine, owned pets): the
  // unit's abilities become a copy of the record's; the teleport ability looked up again.
  bool take_stat_and_ability(const stat::unit_stat* in_stat,
                             const ::vesk::logic::ability::ability_container* in_ability);
  // The abilities rebuilt from the row's own ability and the stage's global buffs.
  bool reset_ability_using_row(const ::vesk::logic::ability::ability_stat_data* in_own);
  // A summon's cut of the damage it takes, when its maker grants one.
  bool add_summon_hurt_damage_reduce(double in_ratio);
  // A unit of the stage takes its side's buff stats; a summon only the summons'
  // critical bonus.
  bool refresh_team_buff_stat();
  // After the stat reset: the attack, half the skill cooltime and the ability cooltimes.
  void reset_attack_and_cooltime();
  // Cooltimes and buffs cleared and the abilities' revival reset, on coming back to life.
  void reset_buff_for_revival();

  // Kinds whose skill waits on its cooltime: no start while it runs, and a refused
  // start at its end is tried again after in_retry_sec.
  bool set_skill_state_after_cooltime(bool in_is_force);
  bool cooltime_end_retry_skill(int in_type, int in_id, double in_retry_sec);
};

}  // namespace vesk::obj::unit
