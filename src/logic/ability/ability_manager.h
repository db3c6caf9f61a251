#pragma once
// Reads the ability table and answers the questions other code asks about an id: its
// row, whether it is a global buff, whether it lowers an enemy stat and whether its
// ratio is a percentage or a plain number. Process-wide.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::logic::ability {

class ability_data;
class ability_stat_data;
class ability_stat_minmax_data;
class util_str;

class ability_manager {
 public:
  static ability_manager& getInstance();

  // The row of an id; none for a negative id or one without a row. The table is read
  // from the embedded data on first use when the start-up load has not run.
  std::shared_ptr<ability_data> get_data(int32_t in_index) const;
  bool is_global_buff(int32_t in_index) const;
  // 9 and 190 lower the enemy's stat: their ratio is turned into a negative change.
  static bool is_sub_type(int32_t in_index);
  // False for the ids whose ratio is a plain number (a count, seconds, levels).
  static bool is_percent_ratio(int32_t in_index);
  // The row's description with its placeholders unfilled; empty without a row.
  std::string str_desc(int32_t in_index) const;

  // Description of one ability value; in_color is six hex digits or "" for no colour
  // (the pet name is never coloured). "" for an id without a row.
  std::string str_ability(int32_t in_index, double in_ratio, double in_probability, double in_cooltime,
                          double in_duration, int32_t in_skill_index = -1, const std::string& in_color = "") const;
  std::string str_ability_using_data(const ability_stat_data* in_data, int32_t in_skill_index = -1,
                                     const std::string& in_color = "") const;
  // Description of an ability range ("a~b" where the ends differ).
  std::string str_ability_minmax(int32_t in_index, double in_ratio_min, double in_ratio_max, double in_probability_min,
                                 double in_probability_max, double in_cooltime_min, double in_cooltime_max,
                                 double in_duration_min, double in_duration_max, int32_t in_skill_index = -1) const;
  std::string str_ability_minmax_using_data(const ability_stat_minmax_data* in_data, int32_t in_skill_index = -1) const;

 private:
  ability_manager();
  ~ability_manager();
  std::unique_ptr<util_str> util_str_;
};

}  // namespace vesk::logic::ability
