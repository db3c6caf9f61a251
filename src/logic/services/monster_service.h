#pragma once
// The monster rules units call: kill counts, a monster's kind and the summons a unit
// makes. Provided by the monster package (monster_manager, monster_info_manager,
// installed from its own installer); the null stand-in answers as if no monster were known.
#include <any>
#include <memory>
#include <vector>

#include "logic/services/display_unit.h"
#include "logic/services/service_slot.h"

namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit

namespace vesk::logic::services {

// A monster a unit summons onto a side's list. The five additions are added to the
// monster row's own ratios of attack, skill attack, defence, skill defence and hit points.
struct summon_order {
  int monster_index = -1;
  double x = 0;
  double y = 0;
  obj::unit::unit* maker = nullptr;
  obj::unit::unit_list* list = nullptr;
  double attack_add = 0;
  double skill_attack_add = 0;
  double defence_add = 0;
  double skill_defence_add = 0;
  double hp_add = 0;
  double live_duration = -1;  // seconds; -1 until it dies
  // True: the maker's current stats times the ratios; false: the row's own stats at the
  // maker's level.
  bool use_maker_stat = true;
  std::any additional_info{};  // handed to the monster as it is made
  int make_type = 1;           // unit_enum's MAKE_TYPE_*
};

class monster_service {
 public:
  virtual ~monster_service() = default;

  // monster_info_manager.add_count(index, count, need_save): the kill count of a
  // monster kind for the whole game and the current stage; false when not counted.
  virtual bool add_count(int in_index, int in_count, bool in_need_save) = 0;
  // monster_manager.get_monster_type: -1 for a unit that is no monster or big boss.
  virtual int get_monster_type(const obj::unit::unit& in_unit) = 0;
  // monster_manager.make_monster_using_summon: the monster of the order on its list;
  // false when none was made (no maker, no monster list, no such monster).
  virtual bool make_monster_using_summon(const summon_order& in_order) = 0;
  // The monster table's summon pools: its bosses (Martin King left out) and its normal
  // monsters of any position and range; empty without a table.
  virtual std::vector<int> get_boss_index_vec_for_summon() = 0;
  virtual std::vector<int> get_normal_index_vec_for_summon() = 0;
  // The unit a Drooby turns into (its reserved index); -1 for a unit that is no Drooby
  // or holds none.
  virtual int get_change_unit_index(const obj::unit::unit& in_unit) = 0;
  // monster_manager.is_boom_type: a monster that only explodes (healers pass it over).
  virtual bool is_boom_type(int in_unit_type, int in_unit_index) = 0;
  // A display monster of that table index (level 1, for the screens); none without its
  // record.
  virtual std::unique_ptr<display_unit> make_display_monster(int in_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_monster_service : public monster_service {
 public:
  bool add_count(int, int, bool) override { return false; }
  int get_monster_type(const obj::unit::unit&) override { return -1; }
  bool make_monster_using_summon(const summon_order&) override { return false; }
  std::vector<int> get_boss_index_vec_for_summon() override { return {}; }
  std::vector<int> get_normal_index_vec_for_summon() override { return {}; }
  int get_change_unit_index(const obj::unit::unit&) override { return -1; }
  bool is_boom_type(int, int) override { return false; }
  std::unique_ptr<display_unit> make_display_monster(int) override { return nullptr; }
};

VESK_SERVICE_SLOT(monster_service, monsters, "obj/monster/monster_installer.h")

}  // namespace vesk::logic::services
