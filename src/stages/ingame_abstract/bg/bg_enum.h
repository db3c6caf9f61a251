/*
 * Lists the type numbers that bg_abstract::get_img_filename maps to atlas files, in groups: 1 to
 * 7, 100, 200 to 205 and 300 to 312. A number added here without a case there gives an empty file
 * name, so the strip reports loaded but shows no pictures.
 */
#pragma once
// Background types of a battle stage (the atlas each loads is the strip's table).
namespace vesk::stages::ingame_abstract::bg::bg_enum {

inline constexpr unsigned TYPE_NORMAL_1 = 1;
inline constexpr unsigned TYPE_NORMAL_2 = 2;
inline constexpr unsigned TYPE_NORMAL_3 = 3;
inline constexpr unsigned TYPE_NORMAL_4 = 4;
inline constexpr unsigned TYPE_NORMAL_5 = 5;
inline constexpr unsigned TYPE_NORMAL_6 = 6;
inline constexpr unsigned TYPE_NORMAL_7 = 7;
inline constexpr unsigned TYPE_BOSS = 100;
// These six must stay consecutive, because the file name is built from the number minus 199.
inline constexpr unsigned TYPE_DEVILDOM_1 = 200;
inline constexpr unsigned TYPE_DEVILDOM_2 = 201;
inline constexpr unsigned TYPE_DEVILDOM_3 = 202;
inline constexpr unsigned TYPE_DEVILDOM_4 = 203;
inline constexpr unsigned TYPE_DEVILDOM_5 = 204;
inline constexpr unsigned TYPE_DEVILDOM_6 = 205;
inline constexpr unsigned TYPE_DRAGON = 300;
inline constexpr unsigned TYPE_TRIAL = 301;
inline constexpr unsigned TYPE_EXPEDITION_CURSED_DOOR = 302;
inline constexpr unsigned TYPE_EXPEDITION_SLIME_CAVE = 303;
inline constexpr unsigned TYPE_INFINITY_TOWER_1 = 304;
inline constexpr unsigned TYPE_FIRE_MOUNTAIN_1 = 305;
// Its strip repeats three pictures to make six.
inline constexpr unsigned TYPE_BOSS_DUNGEON_1 = 306;
inline constexpr unsigned TYPE_AARON_BATTLE = 307;
inline constexpr unsigned TYPE_EXPEDITION_SLIME_GOLD_ROOM = 308;
inline constexpr unsigned TYPE_INFINITY_LOBBY = 309;
inline constexpr unsigned TYPE_BOLTERON = 310;
inline constexpr unsigned TYPE_EXPEDITION_GOLEM_ROOM = 311;
// Its strip has a single picture.
inline constexpr unsigned TYPE_PVP = 312;

}  // namespace vesk::stages::ingame_abstract::bg::bg_enum
