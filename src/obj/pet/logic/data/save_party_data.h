#pragma once
// The pet parties' save group (key "pet_party", data name "p_p_d"): {"i": parties,
// "e_i": {"c_p_": current party}}; a record that is no object is refused. The parties
// are read even when "i" is missing or null: their defaults come back that way. No
// opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::obj::pet::logic::party_info {
class pet_party_info_manager;
}

namespace vesk::obj::pet::logic::data {

using save_party_data =
    common_lib::save_data::save_group<party_info::pet_party_info_manager, "p_p_d",
                                      common_lib::save_data::save_rules{
                                          .gate = common_lib::save_data::record_gate::non_object,
                                          .null = common_lib::save_data::null_member::handed_over,
                                          .missing = common_lib::save_data::missing_member::handed_over},
                                      "i", "e_i">;

}  // namespace vesk::obj::pet::logic::data
