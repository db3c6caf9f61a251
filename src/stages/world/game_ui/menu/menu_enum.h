/*
 * Numbers the menu kinds from 1 to 26 without gaps or repeats, as compile-time constants that cost
 * no storage per menu. Such an id is what a menu answers from type() and what menu_factory takes
 * to make one.
 */
#pragma once
// Kind ids of the lobby's feature buttons. The lobby, the pause popup and the battle HUD
// find their menus by these ids.
namespace vesk::stages::world::game_ui::menu {

// A new kind needs a number of its own, since a lookup by id cannot tell two kinds with one number
// apart. 0 is no kind here, and the -1 of a disposed menu matches none either.
struct menu_enum {
  static constexpr unsigned TYPE_DUNGEON = 1;
  static constexpr unsigned TYPE_SHOP = 2;
  static constexpr unsigned TYPE_PLATFORM = 3;
  static constexpr unsigned TYPE_ACHIEVEMENT = 4;
  static constexpr unsigned TYPE_RANKING = 5;
  static constexpr unsigned TYPE_RANKING_PLATFORM = 6;
  static constexpr unsigned TYPE_HERO = 7;
  static constexpr unsigned TYPE_PET = 8;
  static constexpr unsigned TYPE_SKILL = 9;
  static constexpr unsigned TYPE_GACHA = 10;
  static constexpr unsigned TYPE_ARTIFACT = 11;
  static constexpr unsigned TYPE_REWARD_BOX = 12;
  static constexpr unsigned TYPE_MISSION = 13;
  static constexpr unsigned TYPE_REBIRTH = 14;
  static constexpr unsigned TYPE_NOTICE = 15;
  static constexpr unsigned TYPE_DRAGON = 16;
  static constexpr unsigned TYPE_ALBUM = 17;
  static constexpr unsigned TYPE_GUIDE = 18;
  static constexpr unsigned TYPE_TRIAL = 19;
  static constexpr unsigned TYPE_REPLAY = 20;
  static constexpr unsigned TYPE_REBIRTH_BUFF = 21;
  static constexpr unsigned TYPE_SAVE = 22;
  static constexpr unsigned TYPE_GOODS_PERIOD = 23;
  static constexpr unsigned TYPE_ANIMAL = 24;
  static constexpr unsigned TYPE_DUNGEON_BOLTERON_RETURN = 25;
  static constexpr unsigned TYPE_PVP = 26;
};

}  // namespace vesk::stages::world::game_ui::menu
