#pragma once
// Texts of skills: name, description with its numbers filled in, the target phrase and
// the cooldown phrase. Owned by skill_manager, which forwards to it; stateless.
#include <cstdint>
#include <string>

namespace vesk::obj::unit::skill_record {
class skill_data;
}

namespace vesk::contents::skill::logic::util {

class util_str {
 public:
  std::string str_name(int32_t in_skill_index) const;
  // At the learned level, or the shop row's level-1 values when not learned.
  std::string str_desc_skill_hero(int32_t in_skill_index) const;
  std::string str_desc(int32_t in_skill_index, double in_ratio, double in_probability, double in_cooltime,
                       double in_duration, int32_t in_target_type) const;
  // {0} ratio, {1} probability, {2} cooltime, {3} duration, {5} target phrase; {4} stays.
  std::string str_desc_using_data(const ::vesk::obj::unit::skill_record::skill_data* in_data, double in_ratio,
                                  double in_probability, double in_cooltime, double in_duration,
                                  int32_t in_target_type) const;
  std::string str_cooltime(double in_seconds) const;
  // A passive skill (use type 1) speaks of the own side whatever its target team.
  std::string str_target_type(int32_t in_target_type, int32_t in_target_team, int32_t in_use_type) const;

 private:
  std::string str_ratio(int32_t in_skill_index, double in_ratio) const;
};

}  // namespace vesk::contents::skill::logic::util
