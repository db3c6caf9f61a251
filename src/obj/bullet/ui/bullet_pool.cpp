/*
 * Stores shared references to finished projectiles and finds one again by a front-to-back search
 * on its bullet type.
 */
#include "obj/bullet/ui/bullet_pool.h"

#include "obj/bullet/ui/item/bullet_abstract.h"

namespace vesk::obj::bullet::ui {

bool bullet_pool::push(std::shared_ptr<item::bullet_abstract> in_item) {
  if (!in_item) return false;
  items_.push_back(std::move(in_item));
  return true;
}

std::shared_ptr<item::bullet_abstract> bullet_pool::pop(int32_t in_bullet_type) {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if ((*it)->bullet_type() != in_bullet_type) continue;
    auto found = std::move(*it);
    // Erasing shifts the later entries down in order, which keeps the earliest-finished-first
    // reuse.
    items_.erase(it);
    return found;
  }
  return nullptr;
}

void bullet_pool::dispose() { items_.clear(); }

}  // namespace vesk::obj::bullet::ui
