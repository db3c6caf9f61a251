#pragma once
// The ring pet draws: a paid draw per pool (one in ten unique, every tenth paid draw of a
// pool unique for sure) and a choice draw that spends a choice card. Held by
// ring_pet_manager.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vesk::contents::equipment::logic::ring_pet::data {
class ring_pet_data;
}

namespace vesk::contents::equipment::logic::ring_pet::util {

class util_pick {
 public:
  static constexpr int32_t RESULT_SUCCESS = 99;
  static constexpr int32_t RESULT_STAR_STONE_SHORT = 1;
  static constexpr int32_t RESULT_INVENTORY_FULL = 4;
  static constexpr int32_t RESULT_FAIL = 7;
  static constexpr int32_t RESULT_NO_CARD = 9;
  static constexpr int32_t RESULT_SERVER = 10;
  static constexpr int32_t GOODS_TYPE = 43;
  static constexpr double UNIQUE_CHANCE = 0.1;

  using record_vec = std::vector<std::shared_ptr<data::ring_pet_data>>;

  int32_t pick(int32_t in_composition_type) const;
  int32_t pick_choice(int32_t in_card_type, int32_t in_ring_pet_index) const;
  // Grade 0: the normal kind alone; grade 1: the pool's unique kinds in pool order; none
  // for another grade or pool.
  std::optional<record_vec> get_pick_enable_vec(int32_t in_composition_type, int32_t in_grade) const;
  // The grade of a paid draw whose pity count is now in_count, for a roll in [0, 1).
  static int32_t draw_grade(int32_t in_count, double in_roll);
};

}  // namespace vesk::contents::equipment::logic::ring_pet::util
