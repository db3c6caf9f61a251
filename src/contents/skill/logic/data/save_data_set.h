#pragma once
// The skill-set save group (key "skill_set", data name "sk_s_d"): "i" maps each set
// index, as decimal text, to {"s_i": slots}, and a null "i" goes to the sets (which
// refuse it); "e_i" holds {"c_s_i": current set}. An opponent's copy reads only "i".
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::skill::logic::set_info {
class skill_set_info_manager;
}

namespace vesk::contents::skill::logic::data {

using save_data_set =
    common_lib::save_data::save_group<set_info::skill_set_info_manager, "sk_s_d",
                                      common_lib::save_data::save_rules{
                                          .opponent = common_lib::save_data::opponent_copy::owner_answers,
                                          .null = common_lib::save_data::null_member::handed_over},
                                      "i", "e_i">;

}  // namespace vesk::contents::skill::logic::data
