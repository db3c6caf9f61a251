#pragma once
// Finished projectiles kept for reuse, in the order they finished; a projectile is
// only ever reused for its own bullet type. Never trimmed while its list lives.
#include <cstdint>
#include <memory>
#include <vector>

namespace vesk::obj::bullet::ui {

namespace item {
class bullet_abstract;
}

class bullet_pool {
 public:
  bool push(std::shared_ptr<item::bullet_abstract> in_item);
  // The earliest pooled projectile of that bullet type, taken out; none without one.
  std::shared_ptr<item::bullet_abstract> pop(int32_t in_bullet_type);
  void dispose();
  std::size_t size() const { return items_.size(); }
  const std::vector<std::shared_ptr<item::bullet_abstract>>& items() const { return items_; }

 private:
  std::vector<std::shared_ptr<item::bullet_abstract>> items_;
};

}  // namespace vesk::obj::bullet::ui
