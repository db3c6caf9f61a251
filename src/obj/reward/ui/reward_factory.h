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
  // TODO: the reward box (7) gets its opening box model (deco_reward_box) with the
  // reward boxes; until then it is drawn by the icon kind, which rises and shows the
  // take notice.
  std::shared_ptr<item::reward_abstract> make(int32_t in_type, int32_t in_index, double in_value,
                                              const std::any& in_additional_info = {}) const;
};

}  // namespace vesk::obj::reward::ui
