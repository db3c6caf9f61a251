#pragma once
// The dungeon records' save group (key "dungeon", data name "d_d"): {"i": records by
// stage id}; a null "i" goes to the records (which refuse it). An opponent's document
// fills the enemy table from its "i", over the defaults (the table is rebuilt for each
// opponent).
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::dungeon::logic {
class dungeon_info_manager;
}

namespace vesk::contents::dungeon::logic::data {

using save_data = common_lib::save_data::save_group<dungeon_info_manager, "d_d",
                                                    common_lib::save_data::save_rules{
                                                        .opponent = common_lib::save_data::opponent_copy::always_taken,
                                                        .null = common_lib::save_data::null_member::handed_over}>;

}  // namespace vesk::contents::dungeon::logic::data
