#pragma once
// Rolls what one reward box holds: equipment, gold, an equipment card or star stones by
// the box's grade, into a shared result list. Owned by reward_box_manager. Every draw
// comes from one roll source (the process-wide random one unless a test sets another).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::reward_box::logic::util {

class util_make_reward {
 public:
  using reward_list = std::vector<std::shared_ptr<::vesk::obj::reward::logic::reward_data>>;

  util_make_reward();
  bool make(int32_t in_grade, reward_list* out_vec);
  void set_roll(std::function<double()> in_roll);

  // The kind a draw u gives for a box grade: 0 equipment, 1 gold, 2 equipment card,
  // 3 star stones; -1 for an unknown grade.
  static int32_t kind_of(int32_t in_grade, double in_u);
  static int32_t equipment_grade_of(int32_t in_grade, double in_u);
  static int32_t card_type_of(double in_u);

 private:
  bool make_equipment(int32_t in_grade, reward_list* out_vec);
  void make_gold(int32_t in_grade, reward_list* out_vec);
  void make_star_stone(int32_t in_grade, reward_list* out_vec);
  void make_card(reward_list* out_vec);
  static void merge(int32_t in_type, double in_value, reward_list* out_vec);

  std::function<double()> roll_;
};

}  // namespace vesk::contents::reward_box::logic::util
