#pragma once
// The field-object kinds (rows of the "game_object" table) that code names.

namespace vesk::obj::game_obj::logic::data {

struct game_obj_enum {
  static constexpr int INDEX_TOWER = 0;
  static constexpr int INDEX_GHOST = 1;
  static constexpr int INDEX_SLIME_KING = 2;
  static constexpr int INDEX_RACCOON_GHOST = 3;
  static constexpr int INDEX_DRAGON_GHOST = 4;
  static constexpr int INDEX_DRUM = 9;
  static constexpr int INDEX_POBI_GHOST = 13;
  static constexpr int INDEX_SWORD_SPIRIT = 18;
  static constexpr int INDEX_GUARD = 19;
  static constexpr int INDEX_GUARD_LANCE = 20;
};

}  // namespace vesk::obj::game_obj::logic::data
