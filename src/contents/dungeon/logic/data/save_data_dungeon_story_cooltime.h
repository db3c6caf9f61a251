#pragma once
// The first-hunt cooldown save group (key "dungeon_story_cooltime", data name "dsc_d"):
// the one member "i" maps each dungeon type, as decimal text ("23", "26"), to the end of
// its wait in seconds of the game clock. The table is dungeon_story_cooltime_info_manager's.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::dungeon::logic::dungeon_story_cooltime {
class dungeon_story_cooltime_info_manager;
}

namespace vesk::contents::dungeon::logic::data {

using save_data_dungeon_story_cooltime =
    common_lib::save_data::save_group<dungeon_story_cooltime::dungeon_story_cooltime_info_manager, "dsc_d">;

}  // namespace vesk::contents::dungeon::logic::data
