#pragma once
// The owned-animal save group (key "animal", data name "animal_data"): the one member
// "i" maps each animal index, as decimal text, to its record, kept in the order the
// animals were added; the opponent's copy comes the same way. The records themselves are
// animal_info_manager's.
#include "common_lib/save_data/save_group.h"

namespace vesk::obj::animal::logic::info {
class animal_info_manager;
}

namespace vesk::obj::animal::logic::data {

using save_data =
    common_lib::save_data::save_group<info::animal_info_manager, "animal_data",
                                      common_lib::save_data::save_rules{
                                          .opponent = common_lib::save_data::opponent_copy::always_taken}>;

}  // namespace vesk::obj::animal::logic::data
