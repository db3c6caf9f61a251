#pragma once
// The reward box save groups: "reward_box_data" (upload key "reward") {"i": the boxes by
// inventory index} and "reward_box_etc_data" ("reward_box") {"m_c": capacity}. No
// opponent copy.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::reward_box::logic::info {
class reward_box_info_manager;
struct reward_box_etc_owner;
}  // namespace vesk::contents::reward_box::logic::info

namespace vesk::contents::reward_box::logic::data {

namespace sd = common_lib::save_data;

using save_data = sd::save_group<info::reward_box_info_manager, "reward_box_data">;
using save_data_etc = sd::save_group<info::reward_box_etc_owner, "reward_box_etc_data",
                                     sd::save_rules{.missing = sd::missing_member::handed_over}, "m_c">;

}  // namespace vesk::contents::reward_box::logic::data
