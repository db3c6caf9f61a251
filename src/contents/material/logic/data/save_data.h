#pragma once
// The boss material counts' save group (key "material", data name "material_data"):
// {"i": {"<index>": {"i": index, "c": count}}}. There is no opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::material::logic {
class material_info_manager;
}

namespace vesk::contents::material::logic::data {

using save_data = common_lib::save_data::save_group<material_info_manager, "material_data">;

}  // namespace vesk::contents::material::logic::data
