#pragma once
// Lists of owned items that each dispose themselves (effect parts, skill pieces). Both
// helpers take the items out of the list before disposing them, so a dispose that
// reaches back into the owner finds them gone.
#include <algorithm>
#include <utility>

namespace vesk::platform {

// Takes one item out of the list and disposes it; false when the list does not hold it.
template <class List, class Item>
bool dispose_item(List& in_list, const Item& in_item) {
  auto it = std::find(in_list.begin(), in_list.end(), in_item);
  if (it == in_list.end()) return false;
  auto keep = *it;
  in_list.erase(it);
  keep->dispose();
  return true;
}

// Empties the list, then disposes every item it held.
template <class List>
void dispose_all(List& in_list) {
  auto items = std::move(in_list);
  in_list.clear();
  for (const auto& item : items) item->dispose();
}

}  // namespace vesk::platform
