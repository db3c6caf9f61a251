#pragma once
// The monster rules units call: kill counts, a monster's kind and the summons a unit
// makes. Provided by the monster package (monster_manager, monster_info_manager,
// installed by the shell); the null stand-in answers as if no monster were known.

namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit

namespace vesk::logic::services {

class monster_service {
 public:
  virtual ~monster_service() = default;

  // monster_info_manager.add_count(index, count, need_save): the kill count of a
  // monster kind for the whole game and the current stage; false when not counted.
  virtual bool add_count(int in_index, int in_count, bool in_need_save) = 0;
  // monster_manager.get_monster_type: -1 for a unit that is no monster or big boss.
  virtual int get_monster_type(const obj::unit::unit& in_unit) = 0;
  // monster_manager.make_monster_using_summon: a monster the maker summons at (x, y) on
  // the list, with the maker's values; false when none was made.
  virtual bool make_monster_using_summon(obj::unit::unit& in_maker, int in_monster_index, double in_x, double in_y,
                                         obj::unit::unit_list& in_list, double in_atk, double in_skill_atk,
                                         double in_def, double in_skill_def, double in_hp) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_monster_service : public monster_service {
 public:
  bool add_count(int, int, bool) override { return false; }
  int get_monster_type(const obj::unit::unit&) override { return -1; }
  bool make_monster_using_summon(obj::unit::unit&, int, double, double, obj::unit::unit_list&, double, double, double,
                                 double, double) override {
    return false;
  }
};

}  // namespace vesk::logic::services
