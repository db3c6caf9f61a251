#pragma once
// The two leaderboard ids of the platform's game service: the main-dungeon stage and
// the infinity-dungeon stage. The Android ids are settings of the game's service
// account (none is configured for the desktop build).
#include <string>

namespace vesk::logic::leaderboard {

struct leaderboard_enum {
  static inline std::string ID_STAGE_ANDROID;
  static inline std::string ID_DUNGEON_INFINITY_ANDROID;
  static constexpr const char* ID_STAGE_IOS = "story_stage";
  static constexpr const char* ID_DUNGEON_INFINITY_IOS = "dungeon_infinity";
  static std::string ID_STAGE();
  static std::string ID_DUNGEON_INFINITY();
};

}  // namespace vesk::logic::leaderboard
