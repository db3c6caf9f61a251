#pragma once
// Description texts of ability values and ranges: the row's description with its
// placeholders filled ({0} ratio, {1} probability, {2} cooltime, {3} duration, {4} skill
// name, {5} pet name), each filled once where it first occurs.
#include <cstdint>
#include <string>

namespace vesk::logic::ability {

class util_str {
 public:
  std::string str_ability(int32_t in_index, double in_ratio, double in_probability, double in_cooltime,
                          double in_duration, int32_t in_skill_index, const std::string& in_color) const;
  std::string str_ability_minmax(int32_t in_index, double in_ratio_min, double in_ratio_max, double in_probability_min,
                                 double in_probability_max, double in_cooltime_min, double in_cooltime_max,
                                 double in_duration_min, double in_duration_max, int32_t in_skill_index) const;

 private:
  // The summoned unit's share of its summoner's stats, for the summoning ids whose unit
  // record exists; "" otherwise.
  std::string str_summon(int32_t in_index) const;
  std::string fill_names(std::string in_text, const std::string& in_v0, const std::string& in_v1,
                         const std::string& in_v2, const std::string& in_v3, int32_t in_index, int32_t in_skill_index,
                         const std::string& in_color) const;
};

}  // namespace vesk::logic::ability
