#pragma once
// The bolteron record's save group (key "dungeon_b", data name "du_b_d"):
// {"i": {"r_c": int, "e_r": bool, "r_ss": int}}. There is no opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::dungeon::logic {
class dungeon_bolteron_info_manager;
}

namespace vesk::contents::dungeon::logic::data {

using save_data_dungeon_bolteron = common_lib::save_data::save_group<dungeon_bolteron_info_manager, "du_b_d">;

}  // namespace vesk::contents::dungeon::logic::data
