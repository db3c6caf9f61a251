#pragma once
// The reset items tab of the PvP window: four sub tabs (all, pet reset, equipment resets,
// ring snipers), the blood-tear services of the equipment and pet features scrolling
// sideways, and the blood-tear balance (a touch opens popup 131). The first showing
// selects "all"; the rows depend on nothing of the player's, so a purchase rebuilds
// nothing. Owned by the PvP window.
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/blood_tear_tab.h"

namespace vesk::contents::pvp::ui::pvp_select::reset_obj {

class pvp_select_reset_obj : public ::vesk::contents::pvp::ui::pvp_select::obj::blood_tear_tab {
 public:
  static std::shared_ptr<pvp_select_reset_obj> create(int in_type,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  using blood_tear_tab::blood_tear_tab;
  std::shared_ptr<::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list> make_tabs() override;
  std::shared_ptr<::vesk::ui::gpu::list::listh> make_rows(
      std::shared_ptr<platform::display_object_container> in_viewport) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::reset_obj
