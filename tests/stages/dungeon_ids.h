#pragma once
// The ids of the dungeons these tests play.

namespace dungeon_battle_test {

inline constexpr int STORY = 20;        // the main progression dungeon
inline constexpr int INFINITY_ID = 21;  // the infinity dungeon

}  // namespace dungeon_battle_test
