#pragma once
// The PvP shop's goods, scrolling sideways: one row per goods the selected sub tab offers,
// in table order within each kind. Owned by the shop tab's list holder.
#include <any>
#include <memory>

#include "ui/gpu/list/listh.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop::list {

class list : public ::vesk::ui::gpu::list::listh {
 public:
  // The sub tabs: all goods, the special items, the artifacts and the costumes.
  enum tab : int { TAB_ALL, TAB_SPECIAL_ITEM, TAB_ARTIFACT, TAB_STYLING };
  static constexpr double GAP = 12;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
      : listh(in_owner, std::move(in_viewport), 10, GAP, 0, 0) {}
  // The data: the sub tab (int).
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop::list
