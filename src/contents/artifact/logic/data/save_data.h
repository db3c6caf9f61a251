#pragma once
// The owned artifacts' save group (key "artifact", data name "artifact_data"):
// {"i": {"<index>": {"i": index, "l": level}}}. An opponent's document fills the enemy
// copy from its "i"; a document without it is refused.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::artifact::logic::info {
class artifact_info_manager;
}

namespace vesk::contents::artifact::logic::data {

using save_data =
    common_lib::save_data::save_group<info::artifact_info_manager, "artifact_data",
                                      common_lib::save_data::save_rules{
                                          .opponent = common_lib::save_data::opponent_copy::needs_member}>;

}  // namespace vesk::contents::artifact::logic::data
