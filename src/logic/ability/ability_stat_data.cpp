#include "logic/ability/ability_stat_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::logic::ability {

ability_stat_data::ability_stat_data(int32_t in_index, double in_ratio, double in_probability, double in_cooltime,
                                     double in_duration)
    : index_(in_index),
      ratio_(in_ratio),
      probability_(in_probability),
      cooltime_(in_cooltime),
      duration_(in_duration) {}

nlohmann::json ability_stat_data::save() const {
  return {{"i", index_}, {"p", probability_}, {"r", ratio_}, {"c", cooltime_}, {"d", duration_}};
}

bool ability_stat_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  using util::util;
  // "i" is read as a number and cut, so 12.7 gives 12.
  index_ = static_cast<int32_t>(util::get_num_value(in_record, "i", index_));
  probability_ = util::get_num_value(in_record, "p", probability_);
  ratio_ = util::get_num_value(in_record, "r", ratio_);
  cooltime_ = util::get_num_value(in_record, "c", cooltime_);
  duration_ = util::get_num_value(in_record, "d", duration_);
  return true;
}

bool ability_stat_data::is_enable_use(double in_ratio, bool in_need_check_ratio) const {
  if (in_need_check_ratio && in_ratio > ratio_) return false;
  if (probability_ >= 1) return true;
  return util::util::rand_number(1, 0) <= probability_;
}

}  // namespace vesk::logic::ability
