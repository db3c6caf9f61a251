#pragma once
// The tower's rules by floor number: the enemy level, the boss and mini boss of a floor,
// how the normal monsters split into groups, and the one reward a cleared floor pays.
// Levels and reward values are 64-bit: far floors pass the 32-bit range of their sums.
#include <cstdint>
#include <optional>

namespace vesk::stages::dungeon_infinity_tower::util {

struct floor_rule {
  // The reward record of one floor: type, index, value.
  struct reward {
    int type = -1;
    int index = -1;
    double value = 0;
    bool operator==(const reward&) const = default;
  };
  // The three groups of normal monsters, in reserving order.
  struct groups {
    int ground_short = 0;
    int ground_long = 0;
    int sky = 0;
  };

  static constexpr int BERRY_LAST_FLOOR = 3000;
  static constexpr double BERRY_VALUE = 0.01;

  // n = ceil(F / 3); 0 below floor 1.
  static int64_t group_of(int64_t in_floor);
  // L(1) = 1, L(F) = L(F - 1) + s(F): s is 2 up to floor 2001, then grows at every floor
  // 1000j + 2 to (j + 1)(j + 2) / 2 - 1. 0 below floor 1.
  static int64_t calc_enemy_lv(int64_t in_floor);
  // The boss of a boss floor: the main dungeon's boss of key (n mod 20) x 100, Deus
  // without an entry or for a boss that may not be summoned.
  static int get_boss_index(int64_t in_floor);
  // The mini boss of a mini-boss floor by n mod 10.
  static int get_mini_boss_index(int64_t in_floor);
  // floor(m / 3), floor(m / 3), ceil(m / 3); all 0 for m < 1.
  static groups split_normal(int in_count);
  // The floor's reward with in_best the best floor before this clear; none on a star
  // stone or ruby floor below the best.
  static std::optional<reward> reward_of(int64_t in_floor, int64_t in_best);
};

}  // namespace vesk::stages::dungeon_infinity_tower::util
