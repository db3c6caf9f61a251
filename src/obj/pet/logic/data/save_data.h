#pragma once
// The owned pets' save group (key "pet_v2", data name "pet_data"): {"i": {pet index:
// record}}; an opponent's document gives the PvP copy from its "i".
#include "common_lib/save_data/save_group.h"

namespace vesk::obj::pet::logic::info {
class pet_info_manager;
}

namespace vesk::obj::pet::logic::data {

using save_data =
    common_lib::save_data::save_group<info::pet_info_manager, "pet_data",
                                      common_lib::save_data::save_rules{
                                          .opponent = common_lib::save_data::opponent_copy::always_taken}>;

}  // namespace vesk::obj::pet::logic::data
