#pragma once
// Linear growth of one field of an ability value with a level (skills, artifacts,
// monster skills), and the short value text of the skill level-up screen. Stateless.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::logic::level_up {

class level_up_manager {
 public:
  static level_up_manager& getInstance();

  // base + increment x (level - 1) for ratio, duration and probability, base - that for
  // the cooltime; 0 below level 1 or for an unknown kind. Nothing is floored or capped.
  double calc_value(int32_t in_lv, double in_ratio, double in_prob, double in_cooltime, double in_duration,
                    int32_t in_type, double in_value) const;
  // A new value with the four bases and the growing field at the level.
  std::shared_ptr<ability::ability_stat_data> calc_value2(int32_t in_index, double in_ratio, double in_prob,
                                                          double in_cooltime, double in_duration, int32_t in_lv,
                                                          int32_t in_type, double in_value) const;
  double calc_monster_skill_value(double in_base, double in_value, int32_t in_lv) const;
  // Percent form with "%" (ratio, probability), one decimal with the seconds word
  // (duration, cooltime), else the plain number.
  std::string str_value(int32_t in_type, double in_value) const;

 private:
  level_up_manager() = default;
};

}  // namespace vesk::logic::level_up
