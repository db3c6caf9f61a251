#pragma once
// Helpers the growth pages share: the owned pet a page shows, its texts, the
// confirmation that guards a paid step and the effect that follows a successful one.
#include <cstdint>
#include <functional>
#include <string>

namespace vesk::obj::pet::logic::info {
class pet_info;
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
};

}  // namespace vesk::contents::pet::contents::growth
