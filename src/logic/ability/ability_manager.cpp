/*
 * Answers questions about an ability id from two sources: the row held by local_data and the fixed
 * id lists in this code. The description calls are forwarded to one util_str object, which calls
 * back into get_data for the row, so table access for texts also runs through this singleton. The
 * overloads that take a data object only unpack it and join the same path as the calls with
 * separate numbers.
 */
#include "logic/ability/ability_manager.h"

#include <algorithm>
#include <array>

#include "logic/ability/ability_data.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/ability/ability_stat_minmax_data.h"
#include "logic/ability/local_data.h"
#include "logic/ability/util_str.h"

namespace vesk::logic::ability {

ability_manager& ability_manager::getInstance() {
  static ability_manager instance;
  return instance;
}

// The constructor and destructor are defined here, where util_str.h is included: the header only
// forward-declares util_str, and unique_ptr needs the complete type to delete it.
ability_manager::ability_manager() : util_str_(std::make_unique<util_str>()) {}
ability_manager::~ability_manager() = default;

std::shared_ptr<ability_data> ability_manager::get_data(int32_t in_index) const {
  // Tested before the table is touched, so asking for -1, the index of a default-constructed
  // ability value, never starts a load.
  if (in_index < 0) return nullptr;
  auto& table = local_data::getInstance();
  // Zero rows is what counts as "not loaded": a load that yields nothing is tried again on the
  // next call.
  if (table.item_size() == 0) table.load_data();
  return table.get_data_using_index(in_index);
}

bool ability_manager::is_global_buff(int32_t in_index) const {
  auto row = get_data(in_index);
  return row && row->is_global_buff();
}

bool ability_manager::is_sub_type(int32_t in_index) { return in_index == 9 || in_index == 190; }

// The list holds the exceptions, so every id outside it counts as a percentage, even a negative
// one or one without a row: 27 is found and gives false, 28 is not and gives true. A new id with a
// plain ratio has to be added here, and the array size raised with it.
bool ability_manager::is_percent_ratio(int32_t in_index) {
  static constexpr std::array<int32_t, 21> plain = {7,   27,  29,  48,  66,  69,  81,  97,  104, 105, 112,
                                                    113, 193, 278, 296, 341, 378, 383, 384, 409, 468};
  return std::find(plain.begin(), plain.end(), in_index) == plain.end();
}

std::string ability_manager::str_desc(int32_t in_index) const {
  auto row = get_data(in_index);
  return row ? row->desc() : std::string();
}

std::string ability_manager::str_ability(int32_t in_index, double in_ratio, double in_probability, double in_cooltime,
                                         double in_duration, int32_t in_skill_index,
                                         const std::string& in_color) const {
  return util_str_->str_ability(in_index, in_ratio, in_probability, in_cooltime, in_duration, in_skill_index, in_color);
}

std::string ability_manager::str_ability_using_data(const ability_stat_data* in_data, int32_t in_skill_index,
                                                    const std::string& in_color) const {
  if (!in_data) return "";
  // The values go on unchanged, including the -1 that marks a missing cooltime or duration;
  // util_str relies on that sign to cut the matching part from the text.
  return str_ability(in_data->index(), in_data->ratio(), in_data->probability(), in_data->cooltime(),
                     in_data->duration(), in_skill_index, in_color);
}

std::string ability_manager::str_ability_minmax(int32_t in_index, double in_ratio_min, double in_ratio_max,
                                                double in_probability_min, double in_probability_max,
                                                double in_cooltime_min, double in_cooltime_max, double in_duration_min,
                                                double in_duration_max, int32_t in_skill_index) const {
  return util_str_->str_ability_minmax(in_index, in_ratio_min, in_ratio_max, in_probability_min, in_probability_max,
                                       in_cooltime_min, in_cooltime_max, in_duration_min, in_duration_max,
                                       in_skill_index);
}

std::string ability_manager::str_ability_minmax_using_data(const ability_stat_minmax_data* in_data,
                                                           int32_t in_skill_index) const {
  if (!in_data) return "";
  return str_ability_minmax(in_data->index(), in_data->ratio_min(), in_data->ratio_max(), in_data->probability_min(),
                            in_data->probability_max(), in_data->cooltime_min(), in_data->cooltime_max(),
                            in_data->duration_min(), in_data->duration_max(), in_skill_index);
}

}  // namespace vesk::logic::ability
