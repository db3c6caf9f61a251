/*
 * Keeps every stat of a fighter in one array and addresses it by a stat id from 0 to 10. The named
 * setters, buffs, restores and getters are thin wrappers that fix the id and forward to one
 * generic method per operation. Values enter as origins, ratio buffs are added on top under a buff
 * id, and getters read either the origin or the final value. Because the wrappers pass bare
 * numbers, the order of the array is a contract between all of them.
 */
#pragma once
// A fighter's battle values: eleven stat items indexed by stat id plus the normal
// attack type. Owned by a unit's brain, by the records of owned heroine and pets, or
// made for a moment by screens and summons; battle copies take a clone.
#include <array>
#include <cstdint>
#include <memory>

#include "obj/unit/stat/item/stat_item_abstract.h"

namespace vesk::obj::unit::stat {

class unit_base_stat;

class unit_stat {
 public:
  unit_stat();

  bool set_using_base_stat(const unit_base_stat* in_base_stat);

  // The literal is the slot in items_. A stat must use the same number in each group of wrappers:
  // 6 is the critical ratio and 7 the critical probability in setters, buffs, restores and getters
  // alike.
  bool set_origin_attack(double in_value) { return set_origin(0, in_value); }
  bool set_origin_defence(double in_value) { return set_origin(1, in_value); }
  bool set_origin_skill_attack(double in_value) { return set_origin(2, in_value); }
  bool set_origin_skill_defence(double in_value) { return set_origin(3, in_value); }
  bool set_origin_hp(double in_value) { return set_origin(4, in_value); }
  bool set_origin_attack_speed(double in_value) { return set_origin(5, in_value); }
  bool set_origin_critical_ratio(double in_value) { return set_origin(6, in_value); }
  bool set_origin_critical_prob(double in_value) { return set_origin(7, in_value); }
  bool set_origin_dodge_prob(double in_value) { return set_origin(8, in_value); }
  bool set_origin_move_speed(double in_value) { return set_origin(9, in_value); }
  bool set_origin_range(double in_value) { return set_origin(10, in_value); }

  // Takes no buff id, so restore_stat, which searches by id, has nothing to find this change by.
  bool buff_origin(int32_t in_stat_id, double in_value);
  // The ratio is signed: the buff code passes the same magnitude negated to weaken a stat. The id
  // names the entry for a later restore_stat, so a temporary buff needs an id its owner still
  // knows when it ends.
  bool buff_stat(int32_t in_stat_id, double in_ratio, int32_t in_buff_id);
  bool buff_attack(double in_ratio, int32_t in_buff_id) { return buff_stat(0, in_ratio, in_buff_id); }
  bool buff_defence(double in_ratio, int32_t in_buff_id) { return buff_stat(1, in_ratio, in_buff_id); }
  bool buff_skill_attack(double in_ratio, int32_t in_buff_id) { return buff_stat(2, in_ratio, in_buff_id); }
  bool buff_skill_defence(double in_ratio, int32_t in_buff_id) { return buff_stat(3, in_ratio, in_buff_id); }
  bool buff_hp(double in_ratio, int32_t in_buff_id) { return buff_stat(4, in_ratio, in_buff_id); }
  // A positive ratio shortens the interval; slows pass a negative one.
  bool buff_attack_speed(double in_ratio, int32_t in_buff_id) { return buff_stat(5, in_ratio, in_buff_id); }
  // From here the wrappers leave id order (9, 7, 6, 8, 10), so check the literal and not the
  // position when adding one.
  bool buff_move_speed(double in_ratio, int32_t in_buff_id) { return buff_stat(9, in_ratio, in_buff_id); }
  bool buff_critical_prob(double in_ratio, int32_t in_buff_id) { return buff_stat(7, in_ratio, in_buff_id); }
  bool buff_critical_ratio(double in_ratio, int32_t in_buff_id) { return buff_stat(6, in_ratio, in_buff_id); }
  bool buff_dodge_prob(double in_ratio, int32_t in_buff_id) { return buff_stat(8, in_ratio, in_buff_id); }
  bool buff_range(double in_ratio, int32_t in_buff_id) { return buff_stat(10, in_ratio, in_buff_id); }

  // Removes the first entry with the id from one stat; hp ratio buffs are never timed.
  bool restore_stat(int32_t in_stat_id, int32_t in_buff_id);
  // The ids jump from 3 to 5 below because hp has no restore wrapper.
  bool restore_attack(int32_t in_buff_id) { return restore_stat(0, in_buff_id); }
  bool restore_defence(int32_t in_buff_id) { return restore_stat(1, in_buff_id); }
  bool restore_skill_attack(int32_t in_buff_id) { return restore_stat(2, in_buff_id); }
  bool restore_skill_defence(int32_t in_buff_id) { return restore_stat(3, in_buff_id); }
  bool restore_attack_speed(int32_t in_buff_id) { return restore_stat(5, in_buff_id); }
  bool restore_critical_ratio(int32_t in_buff_id) { return restore_stat(6, in_buff_id); }
  bool restore_critical_prob(int32_t in_buff_id) { return restore_stat(7, in_buff_id); }
  bool restore_dodge_prob(int32_t in_buff_id) { return restore_stat(8, in_buff_id); }
  bool restore_move_speed(int32_t in_buff_id) { return restore_stat(9, in_buff_id); }
  bool restore_range(int32_t in_buff_id) { return restore_stat(10, in_buff_id); }

  // Takes an amount and not a ratio, again without an id to restore it by.
  bool buff_stat_value(int32_t in_stat_id, double in_value);
  bool reset();
  bool reset_buff(bool in_is_except_global_buff, bool in_is_calc_value);
  // The unique_ptr array rules out implicit copying, so duplicating a stat set has to go through
  // this call.
  bool clone(const unit_stat* in_source);
  // Releases the items: every getter answers 0 and every operation false afterwards.
  void clear();

  // The pointer is borrowed: items_ keeps ownership, so callers must neither delete it nor hold it
  // past clear().
  item::stat_item_abstract* get_stat(int32_t in_stat_id) const;
  // The party attack sum in util_ability_stat reads stat 0 through this instead of attack(), so
  // that fractions survive until the total.
  double get_stat_value(int32_t in_id) const;
  double get_stat_value_int(int32_t in_id) const;
  double get_buff_ratio_total(int32_t in_stat_id) const;
  double get_buff_ratio(int32_t in_stat_id, int32_t in_buff_id) const;
  double get_buff_ratio_revise(int32_t in_stat_id) const;

  // Ids 0 to 4 and 10 are read as whole numbers.
  double attack() const { return final_int(0); }
  double defence() const { return final_int(1); }
  double skill_attack() const { return final_int(2); }
  double skill_defence() const { return final_int(3); }
  double hp() const { return final_int(4); }
  double range() const { return final_int(10); }
  // Ids 5 to 9 are intervals, ratios, probabilities and speeds, read raw because a value such as
  // 0.25 means nothing once made whole.
  double attack_speed() const { return final_raw(5); }
  double critical_ratio() const { return final_raw(6); }
  double critical_prob() const { return final_raw(7); }
  double dodge_prob() const { return final_raw(8); }
  double move_speed() const { return final_raw(9); }
  // Shows the ratio with the base hit included: a stored 0.5 returns 1.5.
  double critical_ratio_for_ui() const { return critical_ratio() + 1; }
  double dps() const;
  int32_t normal_attack_type() const { return normal_attack_type_; }

  double origin_attack() const { return origin_int(0); }
  double origin_defence() const { return origin_int(1); }
  double origin_skill_attack() const { return origin_int(2); }
  double origin_skill_defence() const { return origin_int(3); }
  double origin_hp() const { return origin_int(4); }
  double origin_range() const { return origin_int(10); }
  double origin_attack_speed() const { return origin_raw(5); }
  double origin_critical_ratio() const { return origin_raw(6); }
  double origin_critical_prob() const { return origin_raw(7); }
  double origin_dodge_prob() const { return origin_raw(8); }
  double origin_move_speed() const { return origin_raw(9); }

  double origin_attack_add_infinity() const;
  double origin_skill_attack_add_infinity() const;

 private:
  bool set_origin(int32_t in_stat_id, double in_value);
  double final_raw(int32_t in_stat_id) const;
  double final_int(int32_t in_stat_id) const;
  double origin_raw(int32_t in_stat_id) const;
  double origin_int(int32_t in_stat_id) const;

  // The slot number is the stat id. A slot holds null once the items are released, so code that
  // reaches into the array has to test it.
  std::array<std::unique_ptr<item::stat_item_abstract>, 11> items_;
  // Lies outside the array, so no stat id reaches it and ratio buffs cannot change it.
  int32_t normal_attack_type_ = 0;
};

}  // namespace vesk::obj::unit::stat
