#pragma once
// The arena shop's save group (key and data name "pvp_shop"): {"i": {"<goods index>":
// {"c": count}}}. There is no opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::pvp::logic::shop_info {
class pvp_shop_info_manager;
}

namespace vesk::contents::pvp::logic::data {

using save_pvp_shop_data = common_lib::save_data::save_group<shop_info::pvp_shop_info_manager, "pvp_shop">;

}  // namespace vesk::contents::pvp::logic::data
