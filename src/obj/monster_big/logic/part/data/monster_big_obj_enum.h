#pragma once
// The part kinds by index: part kind k belongs to big boss k.

namespace vesk::obj::monster_big::logic::part::data {

struct monster_big_obj_enum {
  static constexpr int INDEX_TARAK_HAND = 0;
  static constexpr int INDEX_DRAGON_HAND = 1;
  static constexpr int INDEX_GULLAM_HAND = 2;
  static constexpr int INDEX_BOLTERON_GIANT_HEAD = 3;
};

}  // namespace vesk::obj::monster_big::logic::part::data
