#pragma once
// The fixed vocabulary of the companion animals: their indexes, kinds and the piece
// shop's bound.

namespace vesk::obj::animal::logic::data {

struct animal_enum {
  static constexpr int INDEX_SPI = 0;
  static constexpr int INDEX_LAMPA = 1;
  static constexpr int INDEX_RACCOON = 2;
  static constexpr int INDEX_BRAI = 3;
  static constexpr int INDEX_MARTINI = 4;
  static constexpr int INDEX_COIN = 5;
  static constexpr int INDEX_KUKU = 6;
  static constexpr int INDEX_JOEL = 7;

  static constexpr int TYPE_ATTACK = 0;
  static constexpr int TYPE_BUFF = 1;
  static constexpr int TYPE_TOUCH = 2;
  static constexpr int TYPE_BUFF_ATTACK = 3;

  static constexpr int SHOP_MAX_SLOT = 1000;
};

}  // namespace vesk::obj::animal::logic::data
