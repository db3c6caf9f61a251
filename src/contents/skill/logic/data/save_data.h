#pragma once
// The learned-skill save group (key "skill", data name "skill_data"): the member "i"
// maps each learned skill index, as decimal text, to {"l": level}. Takes a PvP
// opponent's copy (skill_info_manager answers for it).
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::skill::logic::info {
class skill_info_manager;
}

namespace vesk::contents::skill::logic::data {

using save_data =
    common_lib::save_data::save_group<info::skill_info_manager, "skill_data",
                                      common_lib::save_data::save_rules{
                                          .opponent = common_lib::save_data::opponent_copy::owner_answers}>;

}  // namespace vesk::contents::skill::logic::data
