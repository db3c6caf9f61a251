#pragma once
// The ingredient inventory's save group (key "ingredient", data name "ingredient_data"):
// {"i": {"0": {"t", "c"}, "1": ...}}, keyed by position in the inventory's list. There is
// no opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::ingredient::logic {
class ingredient_info_manager;
}

namespace vesk::contents::ingredient::logic::data {

using save_data = common_lib::save_data::save_group<ingredient_info_manager, "ingredient_data">;

}  // namespace vesk::contents::ingredient::logic::data
