/*
 * Orders the caller's pets and fills a recycled five-column grid with them. make also keeps the
 * caller's tap action and badge function, which the cells reach through tap and badge.
 */
#include "contents/pet/contents/pet_grid/list.h"

#include "contents/pet/contents/pet_grid/item.h"
#include "contents/pet/contents/pet_grid/pet_order.h"

namespace vesk::contents::pet::contents::pet_grid {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP, 0, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const double keep = offset();
  const auto* data = std::any_cast<make_data>(&in_data);
  pets_ = data ? order_pets(data->pets, data->align) : std::vector<int32_t>{};
  // Both are replaced before fill, so that cells drawn during it already use the new functions.
  // Data of another type clears them and, like an empty pet list, resets the grid.
  on_tap_ = data ? data->on_tap : nullptr;
  badge_ = data ? data->badge : nullptr;
  if (pets_.empty()) {
    reset();
    return false;
  }
  std::vector<std::any> entries;
  entries.reserve(pets_.size());
  for (int32_t pet : pets_) entries.emplace_back(pet);
  fill(in_atlas, entries);
  // Filling may change the offset, so the difference is scrolled back: 300 before and 0 after
  // gives move(0, 300). The cast drops fractions, so a gap below 1 is ignored.
  if (const auto back = static_cast<int32_t>(keep - offset()); back != 0) move(0, back);
  return true;
}

void list::tap(int32_t in_pet_index) const {
  if (on_tap_ && in_pet_index >= 0) on_tap_(in_pet_index);
}

std::string list::badge(int32_t in_pet_index) const { return badge_ ? badge_(in_pet_index) : std::string(); }

void list::refresh_items() {
  for (std::size_t i = 0; i < item_count(); ++i)
    if (auto cell = get_item(static_cast<int>(i))) (void)cell->refresh();
}

}  // namespace vesk::contents::pet::contents::pet_grid
