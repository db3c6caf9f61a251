#pragma once
// The owned pets grid: the player's pets that are not in the page's party, in the
// chosen sort, five to a row, its row sprites recycled as it scrolls. Owned by the owned
// page's list holder.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/common/align_btn/obj/align_data.h"
#include "ui/gpu/list/listvh.h"

namespace vesk::contents::pet::contents::manage::pet_have::list {

class item;

// What the pages hand their grid.
struct make_data {
  int32_t party_index = -1;
  ::vesk::ui::common::align_btn::obj::align_data align;
};

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 5;
  static constexpr unsigned ROWS = 5;
  static constexpr double GAP = 14;
  static constexpr double START_Y = 8;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Makes the grid anew (a make_data) and keeps the scroll position, pulled back inside.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // The owned pets that the party leaves free (-1: a pet in any party is taken).
  static int idle_pet_count(int32_t in_party_index);
  // The picture of the first row that holds a pet; null for an empty grid.
  std::shared_ptr<platform::display_object> get_enable_item_pic() const;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pet::contents::manage::pet_have::list
