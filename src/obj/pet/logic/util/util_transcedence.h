#pragma once
// Transcendence of 5-star pets: each of ten levels costs rubies and duplicate cards and
// raises the pet's level cap and main stats. Stateless; the pet manager owns one.
#include <cstdint>

namespace vesk::obj::pet::logic::info {
class pet_info;
}

namespace vesk::obj::pet::logic::util {

class util_transcedence {
 public:
  static constexpr const char* REASON = "pet transcedence";
  static constexpr int32_t MISSION_TRANSCEDENCE = 39;

  bool transcedence(int32_t in_pet_index);
  // 5 stars or more, the rubies in the wallet and the cards on the pet.
  bool is_enable(double in_cost, int32_t in_card_count, const info::pet_info* in_info) const;
  // Rubies and cards of the step from a transcendence level.
  static double get_cost(int32_t in_transcedence_lv);
  static int32_t get_card_count(int32_t in_transcedence_lv);
};

}  // namespace vesk::obj::pet::logic::util
