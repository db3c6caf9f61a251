#pragma once
// The day's seven daily missions, those whose reward can be received first. Six row
// sprites, 3 units apart. Owned by the daily page's list holder.
#include <memory>

#include "ui/common/kept_place_list.h"
#include "ui/gpu/list/listv.h"

namespace vesk::contents::mission::ui::mission_home::daily_mission::list {

class list : public ::vesk::ui::common::kept_place_list<::vesk::ui::gpu::list::listv> {
 public:
  static constexpr unsigned SPRITES = 6;
  static constexpr double GAP = 3;

  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Rebuilds the rows (in_data is ignored), keeping the scroll offset within the new length.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission::list
