#pragma once
// The picture of an opened box's reward, with its caption under it: gold (types 0, 2, 3),
// star stones (1) or the equipment piece (5) with its name in its grade's colour. Other
// rewards, equipment cards among them, have no picture.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::platform {
class display_object_container;
}
namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::reward_box::ui::reward_pic {

class reward_pic_factory {
 public:
  static constexpr double SIZE = 100;
  // The common atlas texture of an item grade's symbol; "" for grade D and unknown grades.
  static std::string symbol_name(int32_t in_grade);
  static std::shared_ptr<platform::display_object_container> make(
      const ::vesk::obj::reward::logic::reward_data* in_reward);
};

}  // namespace vesk::contents::reward_box::ui::reward_pic
