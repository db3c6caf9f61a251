#pragma once
// The time-attack record's save group (key "dungeon_ta", data name "du_ta"):
// {"i": {"r_m": int, "r_tw": int, "r_hp": real, "f_c": int}}. There is no opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::dungeon::logic::dungeon_time_attack {
class dungeon_time_attack_info_manager;
}

namespace vesk::contents::dungeon::logic::data {

using save_data_dungeon_time_attack =
    common_lib::save_data::save_group<dungeon_time_attack::dungeon_time_attack_info_manager, "du_ta">;

}  // namespace vesk::contents::dungeon::logic::data
