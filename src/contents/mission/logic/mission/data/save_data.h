#pragma once
// The mission save group (key "mission", data name "ach_data"): {"i": line id as
// decimal text to {"v": counter, "l": level}}.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::mission::logic::mission {
class mission_info_manager;
}

namespace vesk::contents::mission::logic::mission::data {

using save_data = common_lib::save_data::save_group<mission_info_manager, "ach_data">;

}  // namespace vesk::contents::mission::logic::mission::data
