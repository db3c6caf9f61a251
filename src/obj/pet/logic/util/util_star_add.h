#pragma once
// Star-up: one more star (up to 5) for star-add items; the rebirth points spent on the
// pet's reinforcement come back and the reinforcement starts again at 0. Stateless; the
// pet manager owns one.
#include <cstdint>

namespace vesk::obj::pet::logic::util {

class util_star_add {
 public:
  static constexpr const char* REASON_STAR_UP = "star up";
  static constexpr const char* REASON_STAR_ADD = "star add";

  // Star-add items for the step from a star; -1 from 5 stars or any other value.
  static int32_t get_cost(int32_t in_star);
  bool star_add(int32_t in_pet_index);
};

}  // namespace vesk::obj::pet::logic::util
