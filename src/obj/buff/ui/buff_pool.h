#pragma once
// Marks put away by a mark list, in the order they were put away; reused by exact type.
#include <cstdint>
#include <memory>
#include <vector>

namespace vesk::obj::buff::ui {

namespace item {
class buff_abstract;
}

class buff_pool {
 public:
  bool push(std::shared_ptr<item::buff_abstract> in_item);
  std::shared_ptr<item::buff_abstract> pop(int32_t in_type);
  // Clears every pooled mark (releasing its skeleton) and forgets them.
  void dispose();
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<std::shared_ptr<item::buff_abstract>> items_;
};

}  // namespace vesk::obj::buff::ui
