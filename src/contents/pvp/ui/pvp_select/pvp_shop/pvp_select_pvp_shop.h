#pragma once
// The PvP shop tab of the PvP window: four sub tabs (all, special items, artifacts,
// costumes), the goods the player may buy now scrolling sideways, and the blood-tear
// balance (a touch opens popup 131). The first showing selects "all"; a purchase rebuilds
// the list of the selected sub tab, so a bought artifact or costume or a used-up ticket
// disappears. Owned by the PvP window.
#include <memory>

#include "contents/pvp/ui/pvp_select/obj/blood_tear_tab.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop {

class pvp_select_pvp_shop : public ::vesk::contents::pvp::ui::pvp_select::obj::blood_tear_tab {
 public:
  static std::shared_ptr<pvp_select_pvp_shop> create(int in_type,
                                                     const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void dispose() override;

 protected:
  using blood_tear_tab::blood_tear_tab;
  bool add_event() override;
  bool remove_event() override;
  std::shared_ptr<::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list> make_tabs() override;
  std::shared_ptr<::vesk::ui::gpu::list::listh> make_rows(
      std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  platform::listener_handle buy_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop
