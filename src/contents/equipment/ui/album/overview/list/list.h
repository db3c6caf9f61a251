#pragma once
// The page list of the album overview: one row per album page in table order, nine row
// sprites recycled as it scrolls; a rebuild keeps the scroll position. Owned by the
// overview's list holder.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/album/keep_scroll_list.h"
#include "ui/gpu/list/listv.h"

namespace vesk::contents::equipment::ui::album::overview::list {

class list : public keep_scroll_list<::vesk::ui::gpu::list::listv> {
 public:
  static constexpr unsigned ROWS = 9;
  static constexpr double GAP = 6;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // After an album entry of that kind changed: every row holding it redraws its slots and
  // recolours its reward text. False when the album holds no entry of the kind.
  bool refresh_item_using_equipment_index(int32_t in_equipment_index);

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::equipment::ui::album::overview::list
