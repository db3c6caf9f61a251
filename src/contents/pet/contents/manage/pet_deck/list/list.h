#pragma once
// The deck tab's list: one row per deck of the table, in table order, recycled as it
// scrolls. Owned by the deck tab's list holder.
#include <cstdint>
#include <memory>

#include "ui/gpu/list/listv.h"

namespace vesk::contents::pet::contents::manage::pet_deck::list {

// What make takes: the party whose pets the cards open for (no sorting is applied).
struct make_data {
  int32_t party_index = -1;
};

class list : public ::vesk::ui::gpu::list::listv {
 public:
  static constexpr unsigned ROWS = 6;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // Redraws the row of that deck only; false when no row shows it.
  bool refresh_item(int32_t in_pet_deck_index);

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pet::contents::manage::pet_deck::list
