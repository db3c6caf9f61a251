#pragma once
// The daily mission save group (key "daily_m", data name "daily_mission_data"): {"i":
// daily mission id as decimal text to {"v": counter, "d_r": received today}}.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::mission::logic::daily_mission {
class daily_mission_info_manager;
}

namespace vesk::contents::mission::logic::daily_mission::data {

using save_data = common_lib::save_data::save_group<daily_mission_info_manager, "daily_mission_data">;

}  // namespace vesk::contents::mission::logic::daily_mission::data
