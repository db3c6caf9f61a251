#pragma once
// The monster rules units call: kill counts, a monster's kind and the summons a unit
// makes. Provided by the monster package (monster_manager, monster_info_manager,
// installed by the shell); the base answers as if no monster were known.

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
  virtual bool add_count(int in_index, int in_count, bool in_need_save) {
    (void)in_index, (void)in_count, (void)in_need_save;
    return false;
  }
  // monster_manager.get_monster_type: -1 for a unit that is no monster or big boss.
  virtual int get_monster_type(const obj::unit::unit& in_unit) {
    (void)in_unit;
    return -1;
  }
  // monster_manager.make_monster_using_summon: a monster the maker summons at (x, y) on
  // the list, with the maker's values; false when none was made.
  virtual bool make_monster_using_summon(obj::unit::unit& in_maker, int in_monster_index, double in_x, double in_y,
                                         obj::unit::unit_list& in_list, double in_atk, double in_skill_atk,
                                         double in_def, double in_skill_def, double in_hp) {
    (void)in_maker, (void)in_monster_index, (void)in_x, (void)in_y, (void)in_list, (void)in_atk, (void)in_skill_atk,
        (void)in_def, (void)in_skill_def, (void)in_hp;
    return false;
  }
};

}  // namespace vesk::logic::services
