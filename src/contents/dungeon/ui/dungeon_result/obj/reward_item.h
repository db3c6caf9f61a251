#pragma once
// One reward of a result popup's reward row: the reward's picture centred in a slot and
// its text below (cyan, 114 wide; 300 wide when the row holds a single reward). Made by
// reward_group.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::dungeon::ui::dungeon_result::obj {

class reward_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 100;

  static std::shared_ptr<reward_item> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                             const ::vesk::obj::reward::logic::reward_data& in_reward,
                                             bool in_is_alone);
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  reward_item() = default;

 private:
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
