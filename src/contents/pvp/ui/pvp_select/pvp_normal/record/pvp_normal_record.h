#pragma once
// The arena's fight-record sub tab: the player's fights from the highest record number down. Owned by the arena tab.
#include <memory>

#include "contents/pvp/logic/data/pvp_lists.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_part_of.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record {

class pvp_normal_record : public obj::paged_part_of<logic::data::pvp_record_list> {
 public:
  static constexpr double LIST_HEIGHT = 489;
  static std::shared_ptr<pvp_normal_record> create(int in_type,
                                                   const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  using paged_part_of::paged_part_of;
  void first_page() override;
  void next_page() override;
  std::shared_ptr<obj::paged_list> make_list(std::shared_ptr<platform::display_object_container> in_viewport) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record
