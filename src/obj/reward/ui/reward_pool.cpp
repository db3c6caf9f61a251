/*
 * Keeps idle drops in the order they were pushed and hands out the oldest one of the wanted type.
 */
#include "obj/reward/ui/reward_pool.h"

#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui {

bool reward_pool::push(std::shared_ptr<item::reward_abstract> in_item) {
  if (!in_item) return false;
  items_.push_back(std::move(in_item));
  return true;
}

std::shared_ptr<item::reward_abstract> reward_pool::pop(int32_t in_type) {
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if ((*it)->type() == in_type) {
      // Copied first, because the erase destroys the pool's pointer and invalidates the iterator.
      auto out = *it;
      items_.erase(it);
      return out;
    }
  return nullptr;
}

void reward_pool::dispose() {
  for (auto& i : items_) i->dispose();
  items_.clear();
}

}  // namespace vesk::obj::reward::ui
