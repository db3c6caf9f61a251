#pragma once
// The developer catalogue grid: every record of one equipment type, drawable or not,
// highest grade first and within a grade the highest equipment index first, four to a
// row (the choice grid's layout and rebuild with its own entries and cells). Owned by
// the catalogue's list holder; make takes the equipment type (int).
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/ui/equipment_choice/list/list.h"

namespace vesk::contents::equipment::ui::album_debug::list {

class list : public equipment_choice::list::list {
 public:
  static constexpr unsigned ROWS = 7;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  static std::vector<int32_t> entries(int32_t in_type);

 protected:
  std::vector<int32_t> entries_for(int32_t in_type) const override { return entries(in_type); }
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::equipment::ui::album_debug::list
