#pragma once
// The arena's two sub tabs of score rows. Owned by the arena tab.
#include <memory>

#include "contents/pvp/logic/data/pvp_lists.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/score_part.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal {

// The fight records: the player's fights from the highest record number down.
namespace record {
using pvp_normal_record = obj::score_part<logic::data::pvp_record_list>;
std::shared_ptr<pvp_normal_record> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);
}  // namespace record

// The hall of fame: season by season from the newest.
namespace hall_of_fame {
using pvp_normal_hall_of_fame = obj::score_part<logic::data::pvp_hall_of_fame_list>;
std::shared_ptr<pvp_normal_hall_of_fame> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);
}  // namespace hall_of_fame

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal
