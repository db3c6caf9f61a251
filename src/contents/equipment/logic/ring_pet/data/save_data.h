#pragma once
// The ring pet save groups: "ring_pet_data" {"i": items by inventory index} with the PvP
// opponent's copy, "ring_pet_etc_data" {"m_c": capacity}, "ring_pet_fix_data" {"i": the
// six pity counters} and "ring_pet_card_data" {"c_i": choice cards by type}.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::equipment::logic::ring_pet {
namespace info {
class ring_pet_info_manager;
struct ring_pet_etc_owner;
}  // namespace info
namespace fix_grade {
class ring_pet_fix_grade_info_manager;
}
namespace card {
class ring_pet_card_info_manager;
}
}  // namespace vesk::contents::equipment::logic::ring_pet

namespace vesk::contents::equipment::logic::ring_pet::data {

namespace sd = common_lib::save_data;

using save_data = sd::save_group<info::ring_pet_info_manager, "ring_pet_data",
                                 sd::save_rules{.opponent = sd::opponent_copy::needs_member}>;
using save_data_etc = sd::save_group<info::ring_pet_etc_owner, "ring_pet_etc_data",
                                     sd::save_rules{.missing = sd::missing_member::handed_over}, "m_c">;
using save_data_fix_grade = sd::save_group<fix_grade::ring_pet_fix_grade_info_manager, "ring_pet_fix_data">;
using save_data_card = sd::save_group<card::ring_pet_card_info_manager, "ring_pet_card_data", sd::save_rules{}, "c_i">;

}  // namespace vesk::contents::equipment::logic::ring_pet::data
