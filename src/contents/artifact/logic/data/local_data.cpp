/*
 * Turns the rows of the artifact table into artifact_data objects and serves them by index. A
 * lookup passes through ensure_loaded() before it asks the base class, and make_data builds one
 * object from one row with artifact_data::load. load takes plain fields through a record_reader,
 * while the numbered ability and buy condition fields go through real_of and int_of, whose results
 * for absent values decide which slots are kept. It appends to its vectors without emptying them,
 * so it belongs on a fresh object, as make_data uses it.
 */
#include "contents/artifact/logic/data/local_data.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "conf.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::artifact::logic::data {

namespace {

// A real straight from the record: not-a-number when absent or not a number.
double real_of(const nlohmann::json& in_row, const std::string& in_key) {
  const auto it = in_row.find(in_key);
  if (it == in_row.end() || !it->is_number()) return std::numeric_limits<double>::quiet_NaN();
  return it->get<double>();
}

// An integer straight from the record: 0 when absent.
int32_t int_of(const nlohmann::json& in_row, const std::string& in_key) {
  // An absent field arrives as not-a-number and fails the finite test. The range test must come
  // before the cast, because casting a double outside int32_t is undefined. Fractions are cut
  // toward zero, so 2.9 gives 2.
  const double value = real_of(in_row, in_key);
  if (!std::isfinite(value) || value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(value);
}

}  // namespace

artifact_ability_data::artifact_ability_data(int32_t in_index, double in_ratio, double in_prob, double in_cooltime,
                                             double in_duration, int32_t in_level_up_inc_type,
                                             double in_level_up_inc_value)
    : base_(std::make_shared<vesk::logic::ability::ability_stat_data>(in_index, in_ratio, in_prob, in_cooltime,
                                                                      in_duration)),
      level_up_inc_type_(in_level_up_inc_type),
      level_up_inc_value_(in_level_up_inc_value) {}

// The fallback is -1 and not 0 because load accepts 0 as an ability index.
int32_t artifact_ability_data::index() const { return base_ ? base_->index() : -1; }
double artifact_ability_data::ratio() const { return base_ ? base_->ratio() : 0; }
double artifact_ability_data::prob() const { return base_ ? base_->probability() : 0; }
double artifact_ability_data::cooltime() const { return base_ ? base_->cooltime() : 0; }
double artifact_ability_data::duration() const { return base_ ? base_->duration() : 0; }

bool artifact_data::load(const nlohmann::json& in_row) {
  common_lib::save_data::record_reader r(in_row);
  index_ = r.get_int("i", -1);
  star_ = r.get_int("g", -1);
  max_level_ = r.get_int("m_l", -1);
  cost_type_ = static_cast<int32_t>(r.get_num("c_t", -1));
  cost_ = r.get_num("c", -1);
  cost_inc_ = r.get_num("c_v", -1);
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  name_ = lang.get_text_using_str(r.get_str("n"));
  desc_ = lang.get_text_using_str(r.get_str("d"));
  // Built from index_, so the index has to be read before this line.
  icon_file_path_ = conf::cdnurl() + "images/overview_img/artifact/" + std::to_string(index_) + ".png";
  // A row that is not an object still counts as loaded and keeps the defaults, without abilities
  // or buy conditions.
  if (!in_row.is_object()) return true;
  // The table's "b_c1" and "b_c2" stand for both the ability's base cooltime and the buy
  // condition's kind; a JSON reader keeps one value, which both read.
  for (int n = 1; n <= 2; ++n) {
    const std::string k = std::to_string(n);
    // An absent id reads as 0 and passes the test below, so the ratio decides whether the slot
    // exists: an absent ratio is not-a-number, and comparing that with 0 is false.
    const int32_t id = int_of(in_row, "a_i" + k);
    const double ratio = real_of(in_row, "b_r" + k);
    if (id >= 0 && ratio >= 0)
      ability_data_vec_.emplace_back(id, ratio, real_of(in_row, "b_p" + k), real_of(in_row, "b_c" + k),
                                     real_of(in_row, "b_d" + k), int_of(in_row, "l_t" + k), real_of(in_row, "l_v" + k));
  }
  for (int n = 1; n <= 2; ++n) {
    const std::string k = std::to_string(n);
    const int32_t kind = int_of(in_row, "b_c" + k);
    // An absent count reads as 0 and drops the condition. With "b_c1" 3 and "b_v1" 0 the ability
    // above gets cooltime 3 and no buy condition is added.
    const int32_t count = int_of(in_row, "b_v" + k);
    if (kind >= 0 && count >= 1) buy_condition_vec_.emplace_back(kind, count);
  }
  return true;
}

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("artifact local data", "artifact") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (in_data.is_null()) return nullptr;
  auto row = std::make_shared<artifact_data>();
  if (!row->load(in_data)) return nullptr;
  return row;
}

std::shared_ptr<artifact_data> local_data::get_data_using_index(int32_t in_index) {
  // Tested before ensure_loaded(), so a negative index does not start a table load.
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return local_data_abstract::get_data_using_index<artifact_data>(in_index);
}

std::vector<int32_t> local_data::index_vec() {
  ensure_loaded();
  return local_data_abstract::index_vec();
}

}  // namespace vesk::contents::artifact::logic::data
