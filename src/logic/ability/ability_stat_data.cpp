/*
 * Holds the value side of an ability: its JSON form and the roll that decides whether it fires.
 * Loading works on local copies and touches the fields last, so an object is either wholly updated
 * or left as it was.
 */
#include "logic/ability/ability_stat_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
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
  common_lib::save_data::record_reader reader(in_record);
  // A null value (how a value that is not a number is written) reads 0.
  const auto num = [&](const char* in_key, double in_current) {
    // Null is caught before the reader is asked, so it counts as 0 here; absent keys and wrong
    // kinds are left to the reader.
    const auto it = in_record.find(in_key);
    return it != in_record.end() && it->is_null() ? 0.0 : reader.get_num(in_key, in_current);
  };
  const auto id = in_record.find("i");
  const int32_t index = id != in_record.end() && id->is_null() ? 0 : reader.get_int("i", index_);
  const double probability = num("p", probability_);
  const double ratio = num("r", ratio_);
  const double cooltime = num("c", cooltime_);
  const double duration = num("d", duration_);
  // The reader gathers failures over all five fields, so one check is enough, and it must stay
  // ahead of the first assignment.
  if (!reader.ok()) return false;
  index_ = index;
  probability_ = probability;
  ratio_ = ratio;
  cooltime_ = cooltime;
  duration_ = duration;
  return true;
}

bool ability_stat_data::is_enable_use(double in_ratio, bool in_need_check_ratio) const {
  if (in_need_check_ratio && in_ratio > ratio_) return false;
  if (probability_ >= 1) return true;
  // With probability 0.25 a draw of 0.25 passes and 0.26 fails.
  return util::util::rand_number(1, 0) <= probability_;
}

}  // namespace vesk::logic::ability
