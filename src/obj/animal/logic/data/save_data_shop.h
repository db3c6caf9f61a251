#pragma once
// The animal piece shop's save group (key "animal_shop", data name "animal_shop_data"):
// the one member "i" maps each offer number, as decimal text, to its record, kept in the
// order the offers were added. The offers themselves are animal_shop_info_manager's. No
// copy for an opponent.
#include "common_lib/save_data/save_group.h"

namespace vesk::obj::animal::logic::info {
class animal_shop_info_manager;
}

namespace vesk::obj::animal::logic::data {

using save_data_shop = common_lib::save_data::save_group<info::animal_shop_info_manager, "animal_shop_data">;

}  // namespace vesk::obj::animal::logic::data
