#pragma once
// Stat ids of a unit's stat sheet: 0 to 10 index the eleven stat items, the ids from
// 9997 up are pseudo-stats that only screens and ability maps use.
#include <cstdint>

namespace vesk::obj::unit::stat {

struct stat_enum {
  static constexpr int32_t INDEX_START = 0;
  static constexpr int32_t INDEX_ATTACK = 0;
  static constexpr int32_t INDEX_DEFENCE = 1;
  static constexpr int32_t INDEX_SKILL_ATTACK = 2;
  static constexpr int32_t INDEX_SKILL_DEFENCE = 3;
  static constexpr int32_t INDEX_HP = 4;
  static constexpr int32_t INDEX_ATTACK_SPEED = 5;
  static constexpr int32_t INDEX_CRITICAL_RATIO = 6;
  static constexpr int32_t INDEX_CRITICAL_PROB = 7;
  static constexpr int32_t INDEX_DODGE_PROB = 8;
  static constexpr int32_t INDEX_MOVE_SPEED = 9;
  static constexpr int32_t INDEX_RANGE = 10;
  static constexpr int32_t INDEX_END = 11;
  static constexpr int32_t INDEX_NORMAL_ATTACK_TYPE = 9997;
  static constexpr int32_t INDEX_DPS = 9998;
  static constexpr int32_t INDEX_MULTI = 9999;

  static constexpr bool is_valid(int32_t in_id) { return in_id >= INDEX_START && in_id < INDEX_END; }
};

}  // namespace vesk::obj::unit::stat
