#pragma once
// The economy curves: level-up and reinforcement costs, the refund of reinforcement, the
// gold and rebirth points of a stage and the enemy damage per second. Process-wide; the
// level-up cost memo lives as long as the process (clear() for tests).
#include <cstdint>
#include <memory>

namespace vesk::logic::formula {

namespace util {
class util_gold;
class util_rebirth_point;
}  // namespace util

class formula_manager {
 public:
  static formula_manager& getInstance();

  double get_level_up_cost(int32_t in_lv, int32_t in_star);
  double get_earn_gold(int32_t in_lv) const;
  double get_earn_gold_using_stage(int32_t in_stage) const;
  double get_need_play_count_using_stage(int32_t in_stage) const;
  double get_reinforment_cost(int32_t in_lv, int32_t in_star) const;
  double get_total_rebirth_point(int32_t in_lv, int32_t in_star) const;
  double get_earn_rebirth_point(int32_t in_stage) const;
  double get_enemy_dps(int32_t in_stage) const;
  void clear();

 private:
  formula_manager();
  ~formula_manager();
  std::unique_ptr<util::util_gold> util_gold_;
  std::unique_ptr<util::util_rebirth_point> util_rebirth_point_;
};

}  // namespace vesk::logic::formula
