#pragma once
// Helpers the growth pages share: the owned pet a page shows, its texts, the
// confirmation that guards a paid step and the effect that follows a successful one.
#include <cstdint>
#include <functional>
#include <string>

namespace vesk::obj::pet::logic::info {
class pet_info;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::contents::pet::contents::growth {

class growth_util {
 public:
  static constexpr uint32_t SOUND_LEVEL_UP = 21;

  // The player's pet of that index; null for a negative index or a pet not owned.
  static const vesk::obj::pet::logic::info::pet_info* owned(int32_t in_pet_index);
  static const std::string& text(const char* in_key);
  // The confirmation popup (caption "확인", closable by the back key); in_on_confirm
  // runs on confirming. False when nothing opened.
  static bool ask_confirm(const std::string& in_msg, std::function<void()> in_on_confirm);
  // The card's level-up animation (unit type and index -1) and the level-up sound.
  static void play_growth_effect();
  // The pet's stats now and one step on (in_lv_step levels, in_reinforcement_step
  // reinforcements higher), wearing the ring and ring pet of the loadout the card's
  // dungeon selects, with the buffs of the stage the pet fights on when it sits in that
  // party.
  static void preview_stats(int32_t in_pet_index, const vesk::obj::pet::logic::info::pet_info& in_pet,
                            int32_t in_dungeon_index, bool in_is_party, int32_t in_lv_step,
                            int32_t in_reinforcement_step, vesk::obj::unit::stat::unit_stat* out_now,
                            vesk::obj::unit::stat::unit_stat* out_next);
};

}  // namespace vesk::contents::pet::contents::growth
