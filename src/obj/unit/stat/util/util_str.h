#pragma once
// The text half of the stat service: stat names, value texts with their units, level
// and reinforcement labels, range and pos type names, normal-attack descriptions.
#include <cstdint>
#include <string>

namespace vesk::obj::unit::stat::util {

class util_str {
 public:
  std::string str_name(int32_t in_stat_id) const;
  std::string str_level(int32_t in_lv) const;
  std::string str_reinforcement(int32_t in_lv) const;
  std::string str_range(int32_t in_range) const;
  std::string str_pos_type(int32_t in_pos_type) const;
  std::string str_normal_attack_type(int32_t in_type) const;
  std::string str_stat(int32_t in_stat_id, double in_value, bool in_need_add_title,
                       bool in_is_using_sec_attack_speed) const;
  std::string str_unit(int32_t in_stat_id, bool in_is_using_sec_attack_speed) const;
};

}  // namespace vesk::obj::unit::stat::util
