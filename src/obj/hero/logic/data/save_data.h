#pragma once
// The heroine's save group (key "hero", data name "hero_data"): {"i": the player's
// record}; an opponent's document gives the PvP copy from its "i" and is refused without
// it. hero_info_manager reads and writes the record through load, save and load_enemy.
#include "common_lib/save_data/save_group.h"

namespace vesk::obj::hero::logic::info {
class hero_info_manager;
}

namespace vesk::common_lib::save_data {
template <>
struct save_group_owner<vesk::obj::hero::logic::info::hero_info_manager>;
}  // namespace vesk::common_lib::save_data

namespace vesk::obj::hero::logic::data {

using save_data =
    common_lib::save_data::save_group<info::hero_info_manager, "hero_data",
                                      common_lib::save_data::save_rules{
                                          .opponent = common_lib::save_data::opponent_copy::needs_member}>;

}  // namespace vesk::obj::hero::logic::data
