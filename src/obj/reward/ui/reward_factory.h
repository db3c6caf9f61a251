#pragma once
// Makes the drop kind of a reward type.
#include <any>
#include <cstdint>
#include <memory>

namespace vesk::obj::reward::ui {

namespace item {
class reward_abstract;
}

class reward_factory {
 public:
  // The reward box (7) is drawn by its opening box model in the box's grade.
  std::shared_ptr<item::reward_abstract> make(int32_t in_type, int32_t in_index, double in_value,
                                              const std::any& in_additional_info = {}) const;
};

}  // namespace vesk::obj::reward::ui
