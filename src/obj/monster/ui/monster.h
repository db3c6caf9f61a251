#pragma once
// Every ordinary monster on a battlefield, on either side, and the display monsters of
// the cards and popups: a unit of type 2 built from its monster_make_data and its row
// of the monster table. Stats come from a prepared stat (summons with the maker's
// stat) or from the row's base stat at the build level; a monster is a boss only when
// it was spawned as the stage's boss.
#include <memory>
#include <string>

#include "logic/battle/monster_typed.h"
#include "obj/monster/logic/data/monster_make_data.h"
#include "obj/unit/unit_kind.h"

namespace vesk::obj::monster::logic::data {
class monster_data;
}
namespace vesk::obj::unit::stat {
class unit_base_stat;
}

namespace vesk::obj::monster::ui {

class monster : public ::vesk::obj::unit::unit_kind, public ::vesk::logic::battle::monster_typed {
 public:
  // Seconds a refused skill start waits before it is tried again.
  static constexpr double SKILL_RETRY_SEC = 2;

  explicit monster(logic::data::monster_make_data in_make_data);

  bool reset() override;
  bool revival(double in_hp_ratio, bool in_is_show_notice) override;
  bool set_skill_state(bool in_is_force = false) override;
  bool ani_skill() override;
  void dispose() override;

  int type() const { return type_; }
  int monster_type() const override { return type_; }
  bool is_boss() const override { return is_ingame_boss_; }
  int unit_type() const override { return 2; }
  bool is_skill_auto() const override { return true; }
  const logic::data::monster_make_data* make_data() const { return make_data_.get(); }

 protected:
  bool init() override;
  void init_hp_gauge() override;
  bool cooltime_end(int in_type, int in_id) override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;

  // Rebuilds the ability container from the row (kinds add their own abilities).
  virtual bool refresh_ability(const logic::data::monster_data& in_row);
  // Starts loading the skeletal file of the row.
  virtual bool init_armature_set(const std::string& in_file_name,
                                 const ::vesk::obj::unit::stat::unit_base_stat& in_base_stat);

  bool reset_stat(const logic::data::monster_data& in_row);
  bool refresh_stat(const logic::data::monster_data& in_row);
  // A monster of make type 3: the stat of the learned monster skill that brings it
  // (slot 2 of the skill set in force), when that skill's monster is this one.
  bool refresh_stat_monster_skill();
  // Exploding summons (16, 25, 26, 27) of a maker holding ability 467 start shielded
  // by skill 3.
  bool check_shield_from_maker();
  std::shared_ptr<logic::data::monster_data> row() const;

  int type_ = -1;
  bool is_ingame_boss_ = false;
  double reserved_hp_ = -1;
  std::unique_ptr<logic::data::monster_make_data> make_data_;
  bool can_teleport_ = false;
};

}  // namespace vesk::obj::monster::ui
