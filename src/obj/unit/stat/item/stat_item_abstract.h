#pragma once
// One stat of one unit: an origin value, the origin bonuses, the flat add sum and an
// ordered list of ratio buffs, with the final and infinity values derived from them by
// the item's calculation kind. Owned by a unit_stat for its whole life.
#include <cstdint>
#include <string>
#include <vector>

#include "obj/unit/stat/item/unit_stat_buff_info.h"

namespace vesk::obj::unit::stat::item {

class stat_item_abstract {
 public:
  // Calculation kinds: 1 multiplicative, 2 additive, 3 interval; 0 computes nothing.
  static constexpr int32_t CALC_TYPE_NONE = 0;
  static constexpr int32_t CALC_TYPE_MULTIPLY = 1;
  static constexpr int32_t CALC_TYPE_ADD = 2;
  static constexpr int32_t CALC_TYPE_INTERVAL = 3;

  explicit stat_item_abstract(double in_min_value = -1, double in_max_value = -1);
  virtual ~stat_item_abstract() = default;

  bool set_origin_value(double in_value);
  [[nodiscard]] bool buff(double in_ratio, int32_t in_id);
  bool restore(int32_t in_id);
  bool add_buff_value(double in_value);
  virtual bool buff_origin(double in_value);
  bool buff_origin_ratio(double in_ratio);
  bool reset();
  bool reset_buff(bool in_is_except_global_buff, bool in_is_calc_value);
  bool clone(const stat_item_abstract* in_source);

  double value() const { return value_; }
  double value_int() const;
  double origin_value() const { return origin_value_; }
  double origin_value_int() const;
  double origin_add_infinity_value() const { return origin_add_infinity_value_; }
  double origin_buff_value() const { return origin_buff_value_; }
  double origin_buff_ratio() const { return origin_buff_ratio_; }
  double buff_value() const { return buff_value_; }
  const std::vector<unit_stat_buff_info>& buff_vec() const { return buff_vec_; }
  double total_buff_ratio() const;
  double infinity_buff_ratio() const;
  double infinity_revise_buff_ratio() const;
  double get_buff_ratio(int32_t in_id) const;
  double min_value() const { return min_value_; }
  double max_value() const { return max_value_; }

  virtual int32_t calc_type() const { return CALC_TYPE_NONE; }
  // The item's name in debug traces ("attack", "critical prob", ...).
  virtual std::string name() const { return ""; }

 protected:
  virtual void calc_value();
  virtual void calc_origin_value();
  virtual void calc_origin_add_infinity_value();
  void set_value(double in_value);
  void set_origin_add_infinity_value(double in_value);

 private:
  double apply_bound(double in_value) const;
  void trace(const char* in_what, double in_old, double in_new) const;

  double min_value_;
  double max_value_;
  double value_ = 0;
  double origin_value_ = 0;
  double origin_add_infinity_value_ = 0;
  double origin_buff_value_ = 0;
  double origin_buff_ratio_ = 0;
  double buff_value_ = 0;
  std::vector<unit_stat_buff_info> buff_vec_;
};

}  // namespace vesk::obj::unit::stat::item
