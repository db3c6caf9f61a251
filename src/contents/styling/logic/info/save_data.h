#pragma once
// The owned costumes' save group (key "styling", data name "styling_data"). No opponent
// copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::styling::logic::info {

class styling_info_manager;
using save_data = common_lib::save_data::save_group<styling_info_manager, "styling_data">;

}  // namespace vesk::contents::styling::logic::info
