#pragma once
// The heroine's skill slots in battle: the two skills equipped in the current skill set
// (slots 0 and 1) and the extra skill that global ability 51 grants (slot 100), each
// with its own cooltime on her cooltime set (types 100, 101, 102). Decides when a ready
// skill is used (by itself in the automatic control type, from the skill button
// otherwise), keeps what was left of each cooltime across death and revival and
// reports every slot's remaining time to the skill buttons. Owned by one heroine unit;
// the table is rebuilt at every battle reset.
#include <map>
#include <memory>

#include "obj/unit/data/unit_skill_data.h"

namespace vesk::obj::hero::ui {
class hero;
}

namespace vesk::obj::hero::ui::util {

class util_skill {
 public:
  explicit util_skill(hero* in_hero) : hero_(in_hero) {}

  bool reset_skill_cooltime_all();
  const ::vesk::obj::unit::data::unit_skill_data* get_item(int in_slot) const;
  int get_skill_index(int in_slot) const;
  int get_slot_type(int in_skill_index) const;
  // Seconds (halved when asked, after the 2 s floor); -1 for an empty slot.
  double get_skill_cooltime(int in_slot, bool in_is_half) const;
  bool reset_skill_cooltime_after_use_skill();
  bool add_hero_skill_cooltime(int in_cooltime_type, double in_sec);
  bool dispatch_skill_remain_time(int in_skill_index, double in_sec, bool in_is_using_skill);
  bool set_remain_skill_cooltime();
  bool reset_skill_cooltime_after_revival();
  bool check_use_skill();
  bool check_use_skill_using_skill_index(int in_skill_index, bool in_is_from_manual, bool in_is_force);
  void dispose();

 private:
  using slot_table = std::map<int, ::vesk::obj::unit::data::unit_skill_data>;
  bool make_items();
  void make_item_equipped(int in_slot);
  void make_item_additional();
  bool reset_skill_cooltime(int in_slot, bool in_is_half);
  bool check_use_skill_internal(const ::vesk::obj::unit::data::unit_skill_data* in_item, bool in_is_from_manual,
                                bool in_is_force);

  hero* hero_ = nullptr;
  std::unique_ptr<slot_table> items_;
};

}  // namespace vesk::obj::hero::ui::util
