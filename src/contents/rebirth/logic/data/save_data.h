#pragma once
// The rebirth save group (key "rebirth", data name "rebirth_data"): {"i": {"r_s_m",
// "r_c", "rs_t"}}, the record of rebirth_info_manager. A group without "i" leaves the
// record as it is. No copy for an opponent.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::rebirth::logic {
class rebirth_info_manager;
}

namespace vesk::contents::rebirth::logic::data {

using save_data = common_lib::save_data::save_group<rebirth_info_manager, "rebirth_data">;

}  // namespace vesk::contents::rebirth::logic::data
