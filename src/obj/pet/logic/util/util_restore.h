#pragma once
// Pet restores: the full restore puts every owned pet back to its table star,
// reinforcement 0 and transcendence 0 and refunds what those steps cost (rebirth points,
// star-add items, rubies, and cards to the same pet); the rebirth-stone restore resets
// one pet's reinforcement for a price in star stones and refunds its rebirth points.
// Neither touches levels. Stateless; the pet manager owns one.
#include <cstdint>

namespace vesk::obj::pet::logic::info {
class pet_info;
}

namespace vesk::obj::pet::logic::util {

class util_restore {
 public:
  static constexpr int32_t GOODS_REBIRTH_STONE_RESTORE = 44;
  static constexpr const char* REASON_REBIRTH_STONE_RESTORE = "pet_rebirth_stone_restore";
  static constexpr const char* EVENT_REBIRTH_STONE_RESTORE = "pet rebirth stone restore";

  // What one pet's growth cost: the refunds of a full restore.
  struct refund {
    double rebirth_point = 0;
    double star_add_item = 0;
    double ruby = 0;
    int32_t card = 0;
  };
  // From the pet's current star, reinforcement and transcendence and its table star.
  static refund calc_refund(const info::pet_info& in_info, int32_t in_base_star);

  bool restore();
  bool rebirth_stone_restore(int32_t in_pet_index);
};

}  // namespace vesk::obj::pet::logic::util
