/*
 * Names the numbers that tie feature code to the mission tables, as compile-time constants without
 * state. An id passed to mission_info_manager selects the record built from the line row with the
 * same "i", and that id is also the key in the saved progress. Renumbering an id would therefore
 * attach stored counters to another line unless the table and the saves changed with it.
 */
#pragma once
// The mission vocabulary every feature passes to the mission managers: the seven mission
// kinds (a line's picture variant) and the 45 line ids.
#include <cstdint>

namespace vesk::contents::mission::logic::mission {

struct mission_enum {
  // Kinds ("t" of a line row).
  static constexpr int32_t TYPE_STAGE_CLEAR = 0;
  // A line row without "t" is loaded with type -1, which matches none of these kinds.
  static constexpr int32_t TYPE_BOSS_HUNT = 1;
  static constexpr int32_t TYPE_MONSTER_HUNT = 2;
  static constexpr int32_t TYPE_USE_PLUS_SYMBOL = 3;
  static constexpr int32_t TYPE_NORMAL = 4;
  static constexpr int32_t TYPE_ONLY_PIC = 5;
  static constexpr int32_t TYPE_INFINITY_STAGE_CLEAR = 6;

  // Width and height are equal, so the picture area is square.
  static constexpr double PIC_WIDTH = 100;
  static constexpr double PIC_HEIGHT = 100;

  // Line ids.
  static constexpr int32_t INDEX_STAGE_CLEAR = 0;
  // The BOSS_HUNT ids run without a gap from 1 to 18; the two hunts after them, 19 and 20, are
  // named apart from that group.
  static constexpr int32_t INDEX_BOSS_HUNT_ANGRY_MELISA = 1;
  static constexpr int32_t INDEX_BOSS_HUNT_ASMO = 2;
  static constexpr int32_t INDEX_BOSS_HUNT_BEAST = 3;
  static constexpr int32_t INDEX_BOSS_HUNT_SKELETON_KING = 4;
  static constexpr int32_t INDEX_BOSS_HUNT_BULKA = 5;
  static constexpr int32_t INDEX_BOSS_HUNT_DEUS = 6;
  static constexpr int32_t INDEX_BOSS_HUNT_DRUID = 7;
  static constexpr int32_t INDEX_BOSS_HUNT_GRUL = 8;
  static constexpr int32_t INDEX_BOSS_HUNT_GED = 9;
  static constexpr int32_t INDEX_BOSS_HUNT_KUMA = 10;
  static constexpr int32_t INDEX_BOSS_HUNT_LANCER = 11;
  static constexpr int32_t INDEX_BOSS_HUNT_LEMA = 12;
  static constexpr int32_t INDEX_BOSS_HUNT_MAHOM = 13;
  static constexpr int32_t INDEX_BOSS_HUNT_MARTIN_KING = 14;
  static constexpr int32_t INDEX_BOSS_HUNT_MELISA = 15;
  static constexpr int32_t INDEX_BOSS_HUNT_MOLOCH = 16;
  static constexpr int32_t INDEX_BOSS_HUNT_NABRI = 17;
  static constexpr int32_t INDEX_BOSS_HUNT_UMPARU = 18;
  static constexpr int32_t INDEX_FIRE_DRAGON_HUNT = 19;
  static constexpr int32_t INDEX_TARAK_HUNT = 20;
  // This run of monster hunts covers 21 to 27, but two more have the ids 43 and 44, so a range
  // test on 21 to 27 does not catch them all.
  static constexpr int32_t INDEX_MONSTER_HUNT_SKELETON = 21;
  static constexpr int32_t INDEX_MONSTER_HUNT_UNDEAD_AX = 22;
  static constexpr int32_t INDEX_MONSTER_HUNT_DROOBY = 23;
  static constexpr int32_t INDEX_MONSTER_HUNT_DROOBY_HORN = 24;
  static constexpr int32_t INDEX_MONSTER_HUNT_MICHAEL = 25;
  static constexpr int32_t INDEX_MONSTER_HUNT_MIGUEL = 26;
  static constexpr int32_t INDEX_MONSTER_HUNT_BALL = 27;
  static constexpr int32_t INDEX_REBIRTH = 28;
  // Each GRADE_A id is a line of its own beside the general one, with a separate counter: raising
  // 30 does not raise 29.
  static constexpr int32_t INDEX_EQUIPMENT_DISASSEMBLE = 29;
  static constexpr int32_t INDEX_EQUIPMENT_DISASSEMBLE_GRADE_A = 30;
  static constexpr int32_t INDEX_EQUIPMENT_REINFORCEMENT = 31;
  static constexpr int32_t INDEX_EQUIPMENT_REINFORCEMENT_GRADE_A = 32;
  static constexpr int32_t INDEX_EQUIPMENT_MAKE = 33;
  static constexpr int32_t INDEX_EQUIPMENT_MAKE_GRADE_A = 34;
  static constexpr int32_t INDEX_PET_PICK = 35;
  // The star lines are not neighbours: 1, 2 and 3 have the ids 36, 41 and 42, so the id cannot be
  // had by adding the star number to a base.
  static constexpr int32_t INDEX_PET_STAR_ADD_1 = 36;
  static constexpr int32_t INDEX_PET_REINFORCEMENT = 37;
  static constexpr int32_t INDEX_PET_LEVEL_UP = 38;
  static constexpr int32_t INDEX_PET_TRANSCEDENCE = 39;
  static constexpr int32_t INDEX_INFINITE_STAGE_CLEAR = 40;
  static constexpr int32_t INDEX_PET_STAR_ADD_2 = 41;
  static constexpr int32_t INDEX_PET_STAR_ADD_3 = 42;
  static constexpr int32_t INDEX_MONSTER_HUNT_KNIFE_BEAR = 43;
  static constexpr int32_t INDEX_MONSTER_HUNT_POISON = 44;
};

}  // namespace vesk::contents::mission::logic::mission
