#pragma once
// Which field of an ability value grows with a level (the "l_t" of the data rows).

namespace vesk::logic::level_up {

struct level_up_enum {
  static constexpr int TYPE_RATIO = 0;
  static constexpr int TYPE_DURATION = 1;
  static constexpr int TYPE_COOLTIME = 2;
  static constexpr int TYPE_PROB = 3;
};

}  // namespace vesk::logic::level_up
