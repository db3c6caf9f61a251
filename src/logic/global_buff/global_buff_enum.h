#pragma once
// Parts of the global buff store (one per source that feeds it) and its two sides.

namespace vesk::logic::global_buff {

struct global_buff_enum {
  static constexpr unsigned PART_START = 0;
  static constexpr unsigned PART_ARTIFACT = 0;
  static constexpr unsigned PART_EQUIPMENT = 1;
  static constexpr unsigned PART_PET = 2;
  static constexpr unsigned PART_SKILL = 3;
  static constexpr unsigned PART_PET_DECK = 4;
  static constexpr unsigned PART_ENEMY = 5;
  static constexpr unsigned PART_BUFF_DOLL = 6;
  static constexpr unsigned PART_EQUIPMENT_RING_PET = 7;
  static constexpr unsigned PART_ANIMAL = 8;
  static constexpr unsigned PART_EQUIPMENT_ALBUM = 9;
  static constexpr unsigned PART_END = 10;

  static constexpr int TEAM_MY = 1;
  static constexpr int TEAM_ENEMY = 2;
};

}  // namespace vesk::logic::global_buff
