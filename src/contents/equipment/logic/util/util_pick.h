#pragma once
// The equipment picks: paid premium picks with the pity counter, card picks (single and
// ten at once), choice picks and the sniper ring picks. Each answers a buy and pick
// result (99 success, 0-3 a currency short, 4 inventory full, 7 failed, 9 card short,
// 10 server contents unavailable). The item is chosen and its add tested before anything
// is paid, a card spent or a pity count moved, so a pick that cannot deliver costs
// nothing. Stateless; held by equipment_manager.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vesk::contents::equipment::logic::data {
class equipment_data;
}

namespace vesk::contents::equipment::logic::util {

class util_pick {
 public:
  using record_vec = std::vector<std::shared_ptr<data::equipment_data>>;

  static constexpr int32_t RESULT_SUCCESS = 99;
  static constexpr int32_t RESULT_INVENTORY_FULL = 4;
  static constexpr int32_t RESULT_FAIL = 7;
  static constexpr int32_t RESULT_CARD_SHORT = 9;
  static constexpr int32_t RESULT_SERVER = 10;
  static constexpr int32_t GOODS_PICK_PREMIUM = 13;
  static constexpr int32_t GOODS_RING_SNIPER_SUMMON = 70;
  static constexpr int32_t GOODS_RING_SNIPER_CHOICE = 71;
  static constexpr int32_t INDEX_FOR_TUTO = 26;
  static constexpr int32_t TUTORIAL_EQUIPMENT = 13;
  static constexpr int32_t PITY_COUNT = 10;

  int32_t pick_premium(int32_t in_type) const;
  int32_t pick_free(int32_t in_card_type, bool in_is_use_card) const;
  int32_t pick_free_multi(int32_t in_card_type) const;
  int32_t pick_choice(int32_t in_card_type, int32_t in_equipment_index) const;
  int32_t pick_ring_sniper() const;
  int32_t pick_ring_sniper_choice(int32_t in_equipment_index) const;
  // Pickable records of the type with exactly that grade, leaving out unique records
  // already owned; none when the table offers none.
  std::optional<record_vec> get_pick_enable_vec(int32_t in_type, int32_t in_grade) const;

  // Grade rolls over one uniform r in [0, 1).
  static int32_t random_pick_premium_grade(double in_r);
  static int32_t random_pick_grade_above_b(double in_r);
  static int32_t random_pick_grade_above_a(double in_r);
};

}  // namespace vesk::contents::equipment::logic::util
