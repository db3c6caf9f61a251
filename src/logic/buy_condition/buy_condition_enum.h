#pragma once
// Kinds of purchase condition: the progress a shop row waits for.

namespace vesk::logic::buy_condition {

struct buy_condition_enum {
  static constexpr int TYPE_REBIRTH = 0;
  static constexpr int TYPE_STORY_MODE_CLEAR = 1;
  static constexpr int TYPE_INFINITY_MODE_CLEAR = 2;
  static constexpr int TYPE_TOWER_CLEAR = 3;
};

}  // namespace vesk::logic::buy_condition
