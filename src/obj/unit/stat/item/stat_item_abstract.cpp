/*
 * Keeps one stat's inputs (origin bonuses, a flat sum and a list of ratio buffs) and recomputes
 * three results from them: the origin value, the final value and the infinity value. Each mutator
 * changes an input and then runs the calculations that depend on it; the calculator is picked by
 * calc_type(), and its result is bounded before it is stored. An origin recalculation overwrites
 * the other two results, so it has to run before them.
 */
#include "obj/unit/stat/item/stat_item_abstract.h"

#include <algorithm>
#include <sstream>

#include "conf.h"
#include "logic/log/log.h"
#include "logic/util/util.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/util/util_calc_origin_add_infinity_value.h"
#include "obj/unit/stat/util/util_calc_origin_value.h"
#include "obj/unit/stat/util/util_calc_value.h"

namespace vesk::obj::unit::stat::item {

namespace {

// Runs the calculator of the item's kind; 0 for the base kind.
template <class Calc>
double calc_by_kind(const Calc& in_calc, const stat_item_abstract* in_item) {
  switch (in_item->calc_type()) {
    case stat_item_abstract::CALC_TYPE_MULTIPLY:
      return in_calc.calc_type1(in_item);
    case stat_item_abstract::CALC_TYPE_ADD:
      return in_calc.calc_type2(in_item);
    case stat_item_abstract::CALC_TYPE_INTERVAL:
      return in_calc.calc_type3(in_item);
    default:
      return 0;
  }
}

bool affects_infinity(int32_t in_id) { return buff_enum::is_repeatable_id(in_id); }

}  // namespace

stat_item_abstract::stat_item_abstract(double in_min_value, double in_max_value)
    : min_value_(in_min_value), max_value_(in_max_value) {}

// A bound of -1 means no limit, so -1 itself cannot serve as a real bound. With bounds 0 and 0.8,
// 0.95 becomes 0.8 and -0.2 becomes 0.
double stat_item_abstract::apply_bound(double in_value) const {
  if (min_value_ != -1 && in_value < min_value_) return min_value_;
  if (max_value_ != -1 && in_value > max_value_) return max_value_;
  return in_value;
}

void stat_item_abstract::trace(const char* in_what, double in_old, double in_new) const {
  // Leaving early when nothing changed or debug is off also saves summing the buff list for the
  // text.
  if (!conf::is_debug() || in_old == in_new) return;
  std::ostringstream s;
  s << "[" << name() << "] " << in_what << " " << in_old << " -> " << in_new << " (T " << total_buff_ratio() << ", I "
    << infinity_buff_ratio() << ", R " << infinity_revise_buff_ratio() << ", B " << buff_value_ << ", OV "
    << origin_buff_value_ << ", OR " << origin_buff_ratio_ << ")";
  logic::log::log::getInstance().print_trace("stat_item_abstract", s.str());
}

// Resets the final and infinity values to the bounded origin too. Buffs already in the list stay
// there but do not show in the value until the next calculation.
bool stat_item_abstract::set_origin_value(double in_value) {
  const double v = apply_bound(in_value);
  origin_value_ = v;
  value_ = v;
  origin_add_infinity_value_ = v;
  return true;
}

void stat_item_abstract::set_value(double in_value) {
  const double old = value_;
  value_ = apply_bound(in_value);
  trace("value", old, value_);
}

void stat_item_abstract::set_origin_add_infinity_value(double in_value) {
  const double old = origin_add_infinity_value_;
  origin_add_infinity_value_ = apply_bound(in_value);
  trace("infinity", old, origin_add_infinity_value_);
}

void stat_item_abstract::calc_value() {
  // Without this exit the base kind would store the calculator's 0 over a value that was set
  // directly.
  if (calc_type() == CALC_TYPE_NONE) return;
  set_value(calc_by_kind(util::util_calc_value{}, this));
}

void stat_item_abstract::calc_origin_value() {
  if (calc_type() == CALC_TYPE_NONE) return;
  const double old = origin_value_;
  set_origin_value(calc_by_kind(util::util_calc_origin_value{}, this));
  trace("origin", old, origin_value_);
}

void stat_item_abstract::calc_origin_add_infinity_value() {
  if (calc_type() == CALC_TYPE_NONE) return;
  set_origin_add_infinity_value(calc_by_kind(util::util_calc_origin_add_infinity_value{}, this));
}

bool stat_item_abstract::buff(double in_ratio, int32_t in_id) {
  if (in_id < 0 || in_ratio == 0) return false;
  // An ordinary id may stand only once: a second buff under the same id is refused, not refreshed,
  // and the first ratio stays. Callers learn this from the false result.
  if (!buff_enum::is_repeatable_id(in_id) &&
      std::any_of(buff_vec_.begin(), buff_vec_.end(), [&](const auto& e) { return e.id() == in_id; }))
    return false;
  buff_vec_.emplace_back(in_id, in_ratio);
  calc_value();
  // Only the two repeatable ids trigger the infinity calculation; a timed buff changes the final
  // value alone.
  if (affects_infinity(in_id)) calc_origin_add_infinity_value();
  return true;
}

bool stat_item_abstract::restore(int32_t in_id) {
  if (in_id < 0) return false;
  // Removes just the oldest entry with this id, so a repeatable id added twice needs two calls to
  // disappear.
  auto it = std::find_if(buff_vec_.begin(), buff_vec_.end(), [&](const auto& e) { return e.id() == in_id; });
  if (it == buff_vec_.end()) return false;
  buff_vec_.erase(it);
  calc_value();
  if (affects_infinity(in_id)) calc_origin_add_infinity_value();
  return true;
}

bool stat_item_abstract::add_buff_value(double in_value) {
  if (in_value == 0) return false;
  // The sum is signed, so a flat bonus is taken back by adding its negative.
  buff_value_ += in_value;
  calc_value();
  return true;
}

bool stat_item_abstract::buff_origin(double in_value) {
  if (in_value == 0) return false;
  origin_buff_value_ += in_value;
  // The order matters: this step sets all three values to the new origin, and the next two put the
  // buffs back on top.
  calc_origin_value();
  calc_value();
  calc_origin_add_infinity_value();
  return true;
}

bool stat_item_abstract::buff_origin_ratio(double in_ratio) {
  if (in_ratio == 0) return false;
  origin_buff_ratio_ += in_ratio;
  calc_origin_value();
  calc_value();
  calc_origin_add_infinity_value();
  return true;
}

bool stat_item_abstract::reset() {
  // The zeros bypass the bounds, so a stat with minimum 1 reads 0 until its origin is set again.
  value_ = origin_value_ = origin_add_infinity_value_ = 0;
  origin_buff_value_ = origin_buff_ratio_ = buff_value_ = 0;
  buff_vec_.clear();
  return true;
}

bool stat_item_abstract::reset_buff(bool in_is_except_global_buff, bool in_is_calc_value) {
  // Keeping the global buffs means keeping ids 9992 and 9993 and dropping all the others.
  if (in_is_except_global_buff)
    std::erase_if(buff_vec_, [](const auto& e) { return !buff_enum::is_repeatable_id(e.id()); });
  else
    buff_vec_.clear();
  // Without the recalculation the values still include the removed buffs until a later change
  // recomputes them.
  if (in_is_calc_value) {
    calc_value();
    calc_origin_add_infinity_value();
  }
  return true;
}

bool stat_item_abstract::clone(const stat_item_abstract* in_source) {
  if (!in_source) return false;
  // The results are copied as they stand, with no recalculation, and the bounds remain those of
  // this item.
  value_ = in_source->value_;
  origin_value_ = in_source->origin_value_;
  origin_add_infinity_value_ = in_source->origin_add_infinity_value_;
  // The flat add sum travels with the copy: a later recompute of the copy's final
  // value (a timed buff in battle) must keep the flat bonuses of value abilities.
  buff_value_ = in_source->buff_value_;
  buff_vec_ = in_source->buff_vec_;
  return true;
}

double stat_item_abstract::value_int() const { return logic::util::util::round(value_); }
double stat_item_abstract::origin_value_int() const { return logic::util::util::round(origin_value_); }

double stat_item_abstract::total_buff_ratio() const {
  double t = 0;
  for (const auto& e : buff_vec_)
    if (e.id() != buff_enum::ID_TYPE_INFINITY_REVISE) t += e.ratio();
  return t;
}

double stat_item_abstract::infinity_buff_ratio() const { return get_buff_ratio(buff_enum::ID_TYPE_INFINITY); }
double stat_item_abstract::infinity_revise_buff_ratio() const {
  return get_buff_ratio(buff_enum::ID_TYPE_INFINITY_REVISE);
}

double stat_item_abstract::get_buff_ratio(int32_t in_id) const {
  double t = 0;
  for (const auto& e : buff_vec_)
    if (e.id() == in_id) t += e.ratio();
  return t;
}

}  // namespace vesk::obj::unit::stat::item
