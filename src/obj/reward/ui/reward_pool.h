#pragma once
// Idle drops kept for reuse (gold coins only), hidden children of the drop layer.
#include <cstdint>
#include <memory>
#include <vector>

namespace vesk::obj::reward::ui {

namespace item {
class reward_abstract;
}

class reward_pool {
 public:
  bool push(std::shared_ptr<item::reward_abstract> in_item);
  // The first idle drop of the type, taken out of the pool; none when there is none.
  std::shared_ptr<item::reward_abstract> pop(int32_t in_type);
  void dispose();
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<std::shared_ptr<item::reward_abstract>> items_;
};

}  // namespace vesk::obj::reward::ui
