/*
 * Keeps retired marks for reuse. pop searches from the front, so among marks of one type the one
 * put away first comes out first, and ownership passes to the caller.
 */
#include "obj/buff/ui/buff_pool.h"

#include "obj/buff/ui/item/buff_abstract.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::buff::ui {

bool buff_pool::push(std::shared_ptr<item::buff_abstract> in_item) {
  if (!in_item) return false;
  items_.push_back(std::move(in_item));
  return true;
}

std::shared_ptr<item::buff_abstract> buff_pool::pop(int32_t in_type) {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if ((*it)->type() != in_type) continue;
    // The pointer is moved out before the erase, which destroys the slot and invalidates the
    // iterator.
    auto found = std::move(*it);
    items_.erase(it);
    return found;
  }
  return nullptr;
}

void buff_pool::dispose() {
  for (const auto& m : items_) vesk::ui::util::skeleton::util::clear_deco(m);
  items_.clear();
}

}  // namespace vesk::obj::buff::ui
