#pragma once
// The big bosses by index (the part kind of boss k is row k of the part table).

namespace vesk::obj::monster_big::logic::data {

struct monster_big_enum {
  static constexpr int INDEX_TARAK = 0;
  static constexpr int INDEX_DRAGON = 1;
  static constexpr int INDEX_GULLAM = 2;
  static constexpr int INDEX_BOLTERON_GIANT = 3;
};

}  // namespace vesk::obj::monster_big::logic::data
