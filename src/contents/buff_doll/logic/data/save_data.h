#pragma once
// The buff doll save group (key "buff_doll", data name "buff_doll_data"): {"i": {type:
// {"r_s": seconds, "a": ability or null}}} in the order the dolls were added. A missing
// "i" keeps the dolls. No copy for an opponent.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::buff_doll::logic {
class buff_doll_info_manager;
}

namespace vesk::contents::buff_doll::logic::data {

using save_data = common_lib::save_data::save_group<buff_doll_info_manager, "buff_doll_data">;

}  // namespace vesk::contents::buff_doll::logic::data
