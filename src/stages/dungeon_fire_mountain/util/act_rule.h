#pragma once
// The fire mountain's fixed rules per act: the monster level, the monsters reserved in
// order (the boss 69 of act 5 first), the ingredient drop of the act's last kill, the
// heal between acts and the cap on one ingredient kind gathered in a run.
#include <cstdint>
#include <optional>
#include <vector>

namespace vesk::stages::dungeon_fire_mountain::util {

struct act_rule {
  static constexpr int BOSS_INDEX = 69;
  // Largest amount of one ingredient kind gathered in a run.
  static constexpr int64_t MAX_GATHERED = 8;
  static constexpr double HEAL_RATIO = 0.2;
  // Rolls below this bring the act's better kind.
  static constexpr double BETTER_KIND_BELOW = 0.3;

  struct drop {
    int kind = 0;
    int min = 1;
    int max = 1;
    bool operator==(const drop&) const = default;
  };

  // 10, 30, 50, 60 for acts 1 to 4; 80 for act 5 and any other act.
  static int enemy_level(int in_act);
  // The normal monsters of the act in the order of reservation; act 5's list (without
  // its boss) for any act outside 1 to 4.
  static const std::vector<int>& monsters(int in_act);
  // The drop of act in_act for a roll in [0, 1); none outside 1 to 5.
  static std::optional<drop> drop_of(int in_act, double in_roll);
  // Whether a drop of in_amount may join in_gathered of its kind (the total may reach 8).
  static bool fits_cap(int64_t in_gathered, int64_t in_amount) { return in_gathered + in_amount <= MAX_GATHERED; }
};

}  // namespace vesk::stages::dungeon_fire_mountain::util
