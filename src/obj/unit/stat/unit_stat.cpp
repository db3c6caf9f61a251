/*
 * Holds a unit's eleven stat items and routes reads and changes to them by stat id. Origin values
 * come from the base stats, ratios and flat values are buffed on top, and the getters read the
 * result raw or rounded. Every access goes through get_stat, so a bad id or a cleared sheet yields
 * 0 or false instead of a crash. The normal attack type is kept beside the items, because it is a
 * plain code that takes no buffs.
 */
#include "obj/unit/stat/unit_stat.h"

#include "logic/util/util.h"
#include "obj/unit/stat/item/stat_item_attack.h"
#include "obj/unit/stat/item/stat_item_attack_speed.h"
#include "obj/unit/stat/item/stat_item_critical_prob.h"
#include "obj/unit/stat/item/stat_item_critical_ratio.h"
#include "obj/unit/stat/item/stat_item_defence.h"
#include "obj/unit/stat/item/stat_item_dodge_prob.h"
#include "obj/unit/stat/item/stat_item_hp.h"
#include "obj/unit/stat/item/stat_item_move_speed.h"
#include "obj/unit/stat/item/stat_item_range.h"
#include "obj/unit/stat/item/stat_item_skill_attack.h"
#include "obj/unit/stat/item/stat_item_skill_defence.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::obj::unit::stat {

using lutil = logic::util::util;

// The slot number is the stat id, so this order must match stat_enum; swapping two lines would
// make each id reach the other's item.
unit_stat::unit_stat() {
  items_[0] = std::make_unique<item::stat_item_attack>();
  items_[1] = std::make_unique<item::stat_item_defence>();
  items_[2] = std::make_unique<item::stat_item_skill_attack>();
  items_[3] = std::make_unique<item::stat_item_skill_defence>();
  items_[4] = std::make_unique<item::stat_item_hp>();
  items_[5] = std::make_unique<item::stat_item_attack_speed>();
  items_[6] = std::make_unique<item::stat_item_critical_ratio>();
  items_[7] = std::make_unique<item::stat_item_critical_prob>();
  items_[8] = std::make_unique<item::stat_item_dodge_prob>();
  items_[9] = std::make_unique<item::stat_item_move_speed>();
  items_[10] = std::make_unique<item::stat_item_range>();
}

// Null for ids outside 0 to 10, the pseudo-stats included, and for any id after clear(). The sheet
// keeps ownership of the item.
item::stat_item_abstract* unit_stat::get_stat(int32_t in_stat_id) const {
  if (!stat_enum::is_valid(in_stat_id)) return nullptr;
  return items_[in_stat_id].get();
}

bool unit_stat::set_using_base_stat(const unit_base_stat* in_base_stat) {
  // The first slot speaks for all of them, since the constructor fills every slot and clear()
  // empties every slot.
  if (!in_base_stat || !items_[0]) return false;
  set_origin_attack_speed(in_base_stat->attack_speed());
  set_origin_move_speed(in_base_stat->move_speed());
  set_origin_critical_prob(in_base_stat->critical_prob());
  set_origin_critical_ratio(in_base_stat->critical_ratio());
  set_origin_dodge_prob(in_base_stat->dodge_prob());
  // Takes the fractional range offset, not the whole-number range(). Attack, defence, their skill
  // counterparts and hp are not set here.
  set_origin_range(in_base_stat->range_offset());
  normal_attack_type_ = in_base_stat->normal_attack_type();
  return true;
}

bool unit_stat::set_origin(int32_t in_stat_id, double in_value) {
  auto* s = get_stat(in_stat_id);
  return s && s->set_origin_value(in_value);
}

// An amount of 0 returns false just like a bad id, so false need not mean an error.
bool unit_stat::buff_origin(int32_t in_stat_id, double in_value) {
  auto* s = get_stat(in_stat_id);
  if (!s || in_value == 0) return false;
  return s->buff_origin(in_value);
}

// A zero ratio stops here and never reaches the item. The buff id is passed along so that
// restore_stat can name the same buff.
bool unit_stat::buff_stat(int32_t in_stat_id, double in_ratio, int32_t in_buff_id) {
  auto* s = get_stat(in_stat_id);
  if (!s || in_ratio == 0) return false;
  return s->buff(in_ratio, in_buff_id);
}

bool unit_stat::restore_stat(int32_t in_stat_id, int32_t in_buff_id) {
  auto* s = get_stat(in_stat_id);
  return s && s->restore(in_buff_id);
}

// Flat amounts carry no buff id, so restore_stat cannot pick out a single one.
bool unit_stat::buff_stat_value(int32_t in_stat_id, double in_value) {
  auto* s = get_stat(in_stat_id);
  if (!s || in_value == 0) return false;
  return s->add_buff_value(in_value);
}

bool unit_stat::reset() {
  if (!items_[0]) return false;
  // Calls reset on the items themselves, which stay in place; the similar loop in clear() resets
  // the pointers and destroys the items.
  for (auto& s : items_) s->reset();
  normal_attack_type_ = 0;
  return true;
}

// Leaves the normal attack type alone, unlike reset(), since it is not a buff.
bool unit_stat::reset_buff(bool in_is_except_global_buff, bool in_is_calc_value) {
  if (!items_[0]) return false;
  for (auto& s : items_) s->reset_buff(in_is_except_global_buff, in_is_calc_value);
  return true;
}

bool unit_stat::clone(const unit_stat* in_source) {
  // Both sheets must still have their items; after clear() on either one the call returns false
  // and copies nothing.
  if (!in_source || !in_source->items_[0] || !items_[0]) return false;
  normal_attack_type_ = in_source->normal_attack_type_;
  for (size_t i = 0; i < items_.size(); ++i) {
    // Each item is reset before it takes over its counterpart, so the source must be a different
    // sheet.
    items_[i]->reset();
    items_[i]->clone(in_source->items_[i].get());
  }
  return true;
}

// Frees the items for good, as no method here makes new ones. Afterwards lookups find nothing:
// reads by id give 0 and changes return false.
void unit_stat::clear() {
  for (auto& s : items_) s.reset();
  normal_attack_type_ = 0;
}

double unit_stat::final_raw(int32_t in_stat_id) const {
  auto* s = get_stat(in_stat_id);
  return s ? s->value() : 0;
}
double unit_stat::final_int(int32_t in_stat_id) const { return lutil::round(final_raw(in_stat_id)); }
double unit_stat::origin_raw(int32_t in_stat_id) const {
  auto* s = get_stat(in_stat_id);
  return s ? s->origin_value() : 0;
}
double unit_stat::origin_int(int32_t in_stat_id) const { return lutil::round(origin_raw(in_stat_id)); }

double unit_stat::dps() const { return stat_manager::getInstance().calc_dps(attack(), attack_speed()); }

// The two pseudo-stats must be caught first, because final_raw knows only ids 0 to 10 and would
// give 0 for them. Id 9999 does end up there and reads 0.
double unit_stat::get_stat_value(int32_t in_id) const {
  if (in_id == stat_enum::INDEX_NORMAL_ATTACK_TYPE) return normal_attack_type_;
  if (in_id == stat_enum::INDEX_DPS) return dps();
  return final_raw(in_id);
}

// Rounds only stats shown as whole numbers. Speeds, chances and the critical ratio keep their
// fraction, as a chance of 0.25 would otherwise round to 0.
double unit_stat::get_stat_value_int(int32_t in_id) const {
  switch (in_id) {
    case stat_enum::INDEX_ATTACK:
    case stat_enum::INDEX_DEFENCE:
    case stat_enum::INDEX_SKILL_ATTACK:
    case stat_enum::INDEX_SKILL_DEFENCE:
    case stat_enum::INDEX_HP:
    case stat_enum::INDEX_RANGE:
      return final_int(in_id);
    default:
      return get_stat_value(in_id);
  }
}

double unit_stat::get_buff_ratio_total(int32_t in_stat_id) const {
  auto* s = get_stat(in_stat_id);
  return s ? s->total_buff_ratio() : 0;
}
// Reads the share of a single buff id, where get_buff_ratio_total asks the item for its total.
double unit_stat::get_buff_ratio(int32_t in_stat_id, int32_t in_buff_id) const {
  auto* s = get_stat(in_stat_id);
  return s ? s->get_buff_ratio(in_buff_id) : 0;
}
double unit_stat::get_buff_ratio_revise(int32_t in_stat_id) const {
  auto* s = get_stat(in_stat_id);
  return s ? s->infinity_revise_buff_ratio() : 0;
}

// Fixed to stat id 0; the skill version below does the same for id 2. Both give 0 once the sheet
// is cleared.
double unit_stat::origin_attack_add_infinity() const {
  auto* s = get_stat(0);
  return s ? s->origin_add_infinity_value() : 0;
}
double unit_stat::origin_skill_attack_add_infinity() const {
  auto* s = get_stat(2);
  return s ? s->origin_add_infinity_value() : 0;
}

}  // namespace vesk::obj::unit::stat
