/*
 * Turns the deck service's index list into rows, each carrying its deck index and the party given
 * to make. refresh_item later finds rows by that deck index, not by their position.
 */
#include "contents/pet/contents/manage/pet_deck/list/list.h"

#include <vector>

#include "contents/pet/contents/manage/pet_deck/list/item.h"
#include "logic/services/pet_deck_service.h"

namespace vesk::contents::pet::contents::manage::pet_deck::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listv(in_owner, std::move(in_viewport), ROWS, 6, 0, 0) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* data = std::any_cast<make_data>(&in_data);
  const int32_t party = data ? data->party_index : -1;
  std::vector<std::any> entries;
  for (int32_t index : ::vesk::logic::services::pet_decks().deck_index_vec())
    if (index >= 0) entries.emplace_back(item_info{index, party});
  // Runs before the early return, so the list is reset even when there is nothing to fill it with.
  reset();
  if (entries.empty()) return false;
  return fill(in_atlas, entries);
}

bool list::refresh_item(int32_t in_pet_deck_index) {
  bool found = false;
  for (std::size_t i = 0; i < item_count(); ++i) {
    auto row = std::dynamic_pointer_cast<item>(get_item(static_cast<int>(i)));
    // refresh() stands left of || so that it still runs after an earlier match; swapped, a second
    // row of the same deck would be skipped.
    if (row && row->pet_deck_index() == in_pet_deck_index) found = row->refresh() || found;
  }
  return found;
}

}  // namespace vesk::contents::pet::contents::manage::pet_deck::list
