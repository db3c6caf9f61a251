#pragma once
// The monster kill-count save group (key "monster", data name "monster_data"): the one
// member "i" maps each monster index, as decimal text, to its kills over the whole
// game. The counts themselves are monster_info_manager's. No copy for an opponent.
#include "common_lib/save_data/save_group.h"

namespace vesk::obj::monster::logic::info {
class monster_info_manager;
}

namespace vesk::obj::monster::logic::data {

using save_data = common_lib::save_data::save_group<info::monster_info_manager, "monster_data">;

}  // namespace vesk::obj::monster::logic::data
