#pragma once
// The paid-pick counters' save group (key "pet_fix_free", data name "pet_fix_free_data"):
// {"i": counters of kinds 0, 1 and 7}; a record that is no object is refused. No opponent
// copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::obj::pet::logic::pet_fix_free {
class pet_fix_free_info_manager;
}

namespace vesk::obj::pet::logic::data {

using save_fix_free_data =
    common_lib::save_data::save_group<pet_fix_free::pet_fix_free_info_manager, "pet_fix_free_data",
                                      common_lib::save_data::save_rules{
                                          .gate = common_lib::save_data::record_gate::non_object}>;

}  // namespace vesk::obj::pet::logic::data
