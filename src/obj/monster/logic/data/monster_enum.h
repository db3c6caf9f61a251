/*
 * Names the numbers that the monster loader and record code compare against. They are tied to data
 * beyond the code: an index is also the monster's position in the table, the number in its picture
 * file names and its key in the saved kill counts. Changing an existing value would therefore
 * point all three at a different monster.
 */
#pragma once
// Monster types, in-game roles and the 73 monster indexes (the unit index of every
// monster unit, unit type 2).

namespace vesk::obj::monster::logic::data {

// Plain int constants compare directly with the ints read from JSON without a cast. None is
// negative, which leaves -1 free for a missing value.
struct monster_enum {
  // The values of a row's "t" key. The normal lists compare with TYPE_NORMAL directly, while the
  // boss list leaves the choice to monster_manager::is_boss_type.
  static constexpr int TYPE_NORMAL = 0;
  static constexpr int TYPE_BOSS = 1;
  static constexpr int TYPE_DRAGON = 2;
  static constexpr int TYPE_SPECIAL_BOSS = 3;

  // The role in a stage, which monster_make_data carries separately from the index, so it is not
  // read from the table type.
  static constexpr int INGAME_TYPE_NORMAL = 0;
  static constexpr int INGAME_TYPE_BOSS = 1;

  static constexpr int INDEX_BALL = 0;
  static constexpr int INDEX_SKELETON_MAGICIAN = 1;
  static constexpr int INDEX_GOLEM = 2;
  // These three swap the texture of the bone "body", to "type1", "type2" and "type3"; monster_data
  // holds the pairs.
  static constexpr int INDEX_LIGHT1 = 3;
  static constexpr int INDEX_LIGHT2 = 4;
  static constexpr int INDEX_LIGHT3 = 5;
  static constexpr int INDEX_POISON = 6;
  static constexpr int INDEX_BLACK_STONE = 7;
  static constexpr int INDEX_DUST = 8;
  static constexpr int INDEX_SLIME = 9;
  static constexpr int INDEX_MIGUEL = 10;
  static constexpr int INDEX_SKELETON_RANGER = 11;
  static constexpr int INDEX_MAGICIAN_ICE = 12;
  static constexpr int INDEX_GOLEM_STONE = 13;
  static constexpr int INDEX_SKELETON_KING = 14;
  static constexpr int INDEX_MARTIN = 15;
  static constexpr int INDEX_MARTIN_MINI = 16;
  static constexpr int INDEX_POODING = 17;
  static constexpr int INDEX_POODING_HELMET = 18;
  static constexpr int INDEX_SLIME_BLACK = 19;
  static constexpr int INDEX_DARK_CLOTH = 20;
  static constexpr int INDEX_IRON_BALL = 21;
  static constexpr int INDEX_BLACK_PRIEST = 22;
  static constexpr int INDEX_KNIFE_BEAR = 23;
  // get_boss_index_vec can let this one into a summon list by a flag of its own, past the
  // manager's summon check.
  static constexpr int INDEX_MARTIN_KING = 24;
  static constexpr int INDEX_MARTIN_BALL = 25;
  static constexpr int INDEX_MARTIN_BALL_BIG = 26;
  static constexpr int INDEX_MARTIN_BALL_HIGH = 27;
  static constexpr int INDEX_GED = 28;
  static constexpr int INDEX_WOLF = 29;
  static constexpr int INDEX_DRUID = 30;
  static constexpr int INDEX_KUMA = 31;
  static constexpr int INDEX_DEUS = 32;
  static constexpr int INDEX_DWARF = 33;
  static constexpr int INDEX_DWARF_DARK = 34;
  static constexpr int INDEX_GRUL = 35;
  static constexpr int INDEX_LANCER = 36;
  static constexpr int INDEX_MAHOM = 37;
  static constexpr int INDEX_NABRI = 38;
  static constexpr int INDEX_BUCKY = 39;
  // Drawn at an origin scale of 0.5.
  static constexpr int INDEX_BUCKY_MINI = 40;
  static constexpr int INDEX_MELISA = 41;
  static constexpr int INDEX_MELISA_RUIN = 42;
  static constexpr int INDEX_BULKA = 43;
  static constexpr int INDEX_LEMA = 44;
  static constexpr int INDEX_SKELETON_SORCERER = 45;
  static constexpr int INDEX_UNDEAD_AX = 46;
  static constexpr int INDEX_MICHAEL = 47;
  static constexpr int INDEX_ASMO = 48;
  static constexpr int INDEX_MOLOCH = 49;
  static constexpr int INDEX_SLIME_KING = 50;
  static constexpr int INDEX_DINI = 51;
  static constexpr int INDEX_MOGLE = 52;
  static constexpr int INDEX_MOGLE_ARCHER = 53;
  // This pair swaps the texture on the bone "head", unlike the other swapped monsters, which use
  // "body".
  static constexpr int INDEX_SKELETON_HAMMER = 54;
  static constexpr int INDEX_SKELETON_HAMMER_HIGH = 55;
  static constexpr int INDEX_RANGER = 56;
  static constexpr int INDEX_RANGER_LANCE = 57;
  static constexpr int INDEX_UMPARU = 58;
  static constexpr int INDEX_BEAST = 59;
  static constexpr int INDEX_SKELETON = 60;
  static constexpr int INDEX_SKELETON_HIGH = 61;
  static constexpr int INDEX_SKELETON_ARCHER = 62;
  static constexpr int INDEX_SKELETON_ARCHER_HIGH = 63;
  static constexpr int INDEX_DROOBY = 64;
  static constexpr int INDEX_DROOBY_HORN = 65;
  static constexpr int INDEX_SKELETON_TUTO = 66;
  static constexpr int INDEX_SKULL = 67;
  static constexpr int INDEX_SLIME_CAVE = 68;
  static constexpr int INDEX_DROY = 69;
  static constexpr int INDEX_SLIME_GOLD = 70;
  static constexpr int INDEX_GOLEM_LONELY = 71;
  // Has an origin scale of 1.5 and, like both dwarfs and INDEX_DROY, default direction 2 instead
  // of 1.
  static constexpr int INDEX_DWARF_KING = 72;

  // One past the highest index, so not a monster itself. A monster added at 73 needs this raised
  // to 74.
  static constexpr int INDEX_COUNT = 73;
};

}  // namespace vesk::obj::monster::logic::data
