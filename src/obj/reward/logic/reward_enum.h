#pragma once
// Reward types: which good a reward record pays (the record's index and value mean what
// the type says).

namespace vesk::obj::reward::logic {

struct reward_enum {
  static constexpr unsigned TYPE_GOLD_BOX = 0;
  static constexpr unsigned TYPE_STAR_STONE = 1;
  static constexpr unsigned TYPE_GOLD = 2;
  static constexpr unsigned TYPE_GOLD_PACK = 3;
  static constexpr unsigned TYPE_RUBY = 4;
  static constexpr unsigned TYPE_EQUIPMENT = 5;
  static constexpr unsigned TYPE_INGREDIENT = 6;
  static constexpr unsigned TYPE_REWARD_BOX = 7;
  static constexpr unsigned TYPE_MATERIAL = 8;
  static constexpr unsigned TYPE_BERRY = 9;
  static constexpr unsigned TYPE_STAR_ADD_ITEM = 10;
  static constexpr unsigned TYPE_PET = 11;
  static constexpr unsigned TYPE_EQUIPMENT_CARD = 12;
  static constexpr unsigned TYPE_SKILL = 13;
  static constexpr unsigned TYPE_PET_FREE = 14;
  static constexpr unsigned TYPE_REBIRTH_POINT = 15;
  static constexpr unsigned TYPE_GAME_SPEED_3X = 16;
  static constexpr unsigned TYPE_PET_RESTORE = 17;
  static constexpr unsigned TYPE_RING_PET = 18;
  static constexpr unsigned TYPE_RING_PET_MATERIAL = 19;
  static constexpr unsigned TYPE_EVENT_NEW_YEAR = 20;
  static constexpr unsigned TYPE_EVENT_RECORD_BOAST = 21;
  static constexpr unsigned TYPE_EVENT_10000 = 22;
  static constexpr unsigned TYPE_EVENT_STORY = 23;
  static constexpr unsigned TYPE_SOUL_STONE = 24;
  static constexpr unsigned TYPE_EVENT_ART = 25;
  static constexpr unsigned TYPE_EVENT_TOP = 26;
  static constexpr unsigned TYPE_REBIRTH_POINT_USING_RATIO = 27;
  static constexpr unsigned TYPE_BLOOD_TEAR = 28;
  static constexpr unsigned TYPE_DRAGON_STONE = 999;

  // Types whose value is not an amount: each record pays one good, so records of these
  // types are never merged by adding values.
  static constexpr bool is_single_good(int in_type) {
    return in_type == static_cast<int>(TYPE_EQUIPMENT) || in_type == static_cast<int>(TYPE_PET) ||
           in_type == static_cast<int>(TYPE_SKILL) || in_type == static_cast<int>(TYPE_PET_RESTORE) ||
           in_type == static_cast<int>(TYPE_RING_PET);
  }
};

}  // namespace vesk::obj::reward::logic
