#pragma once
// The advert cooldown save group (key "ad", data name "ad_cooltime_data"): the one
// member "i" maps each cooldown type, as decimal text, to its end time in seconds of the
// game clock. The table itself is ad_cooltime_info_manager's.
#include "common_lib/save_data/save_group.h"

namespace vesk::logic::ad {
class ad_cooltime_info_manager;
}

namespace vesk::logic::ad::data {

using save_data = common_lib::save_data::save_group<ad_cooltime_info_manager, "ad_cooltime_data">;

}  // namespace vesk::logic::ad::data
