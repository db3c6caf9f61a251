#pragma once
// The soul stone counts' save group (key "soul_stone", data name "bol_s"):
// {"i": {"<type>": {"i": type, "c": count}}}. There is no opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::soul_stone::logic {
class soul_stone_info_manager;
}

namespace vesk::contents::soul_stone::logic::data {

using save_data = common_lib::save_data::save_group<soul_stone_info_manager, "bol_s">;

}  // namespace vesk::contents::soul_stone::logic::data
