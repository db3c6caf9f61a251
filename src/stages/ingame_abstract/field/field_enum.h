/*
 * Numbers the ground strips in groups. The values are matched as plain literals in
 * field_abstract's name tables, so a number changed here must be changed there too.
 */
#pragma once
// Ground strip types of a battle stage (the atlas each loads is the strip's table).
namespace vesk::stages::ingame_abstract::field::field_enum {

// These ten must stay consecutive, because the number itself is appended to the atlas name.
inline constexpr unsigned TYPE_NORMAL_1 = 1;
inline constexpr unsigned TYPE_NORMAL_2 = 2;
inline constexpr unsigned TYPE_NORMAL_3 = 3;
inline constexpr unsigned TYPE_NORMAL_4 = 4;
inline constexpr unsigned TYPE_NORMAL_5 = 5;
inline constexpr unsigned TYPE_NORMAL_6 = 6;
inline constexpr unsigned TYPE_NORMAL_7 = 7;
inline constexpr unsigned TYPE_NORMAL_8 = 8;
inline constexpr unsigned TYPE_NORMAL_9 = 9;
inline constexpr unsigned TYPE_NORMAL_10 = 10;
// This run must stay consecutive too: the atlas number is the value less 99, so 103 loads the
// fourth.
inline constexpr unsigned TYPE_DEVILDOM_1 = 100;
inline constexpr unsigned TYPE_DEVILDOM_2 = 101;
inline constexpr unsigned TYPE_DEVILDOM_3 = 102;
inline constexpr unsigned TYPE_DEVILDOM_4 = 103;
inline constexpr unsigned TYPE_DEVILDOM_5 = 104;
inline constexpr unsigned TYPE_DEVILDOM_6 = 105;
inline constexpr unsigned TYPE_DEVILDOM_7 = 106;
// From here on each value has its own case; one without a case would get an empty atlas name.
inline constexpr unsigned TYPE_DRAGON = 200;
inline constexpr unsigned TYPE_TRIAL = 300;
inline constexpr unsigned TYPE_INFINITY_LOBBY = 301;
inline constexpr unsigned TYPE_BOLTERON = 302;
inline constexpr unsigned TYPE_INFINITY_TOWER_1 = 400;
inline constexpr unsigned TYPE_INFINITY_TOWER_2 = 401;
inline constexpr unsigned TYPE_FIRE_MOUNTAIN_1 = 500;
inline constexpr unsigned TYPE_BOSS_DUNGEON_1 = 600;

}  // namespace vesk::stages::ingame_abstract::field::field_enum
