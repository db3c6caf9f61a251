#pragma once
// Buff doll types and times. A doll is a timed battle buff of the player's side.
#include <cstdint>

namespace vesk::contents::buff_doll::logic {

struct buff_doll_enum {
  static constexpr int32_t TYPE_GOLD = 0;
  static constexpr int32_t TYPE_KNIGHT = 1;
  static constexpr int32_t TYPE_MAGIC = 2;
  // Exists while a bought period runs; carries no ability.
  static constexpr int32_t TYPE_PERIOD = 3;
  static constexpr int32_t BUFF_MIN = 15;
  static constexpr int32_t BUFF_SEC = 900;
  static constexpr int32_t BUFF_ADD_MIN = 10;
  static constexpr int32_t BUFF_ADD_SEC = 600;
  static constexpr int32_t BUFF_1M_SEC = 2592000;
  static constexpr double BUFF_RATIO_USING_PERIOD = 0.2;
  // Never rolled (unless it is a doll's only ability); no extension is sold for it.
  static constexpr int32_t DEPRECATED_ABILITY_INDEX = 201;
};

}  // namespace vesk::contents::buff_doll::logic
