#pragma once
// One reward of a result popup's reward row: the reward's picture centred in a slot and
// its text below (cyan, 114 wide; 300 wide when the row holds a single reward). Made by
// reward_group. A touch on the slot opens the reward's detail popup.
#include <memory>

#include "platform/core/event_dispatcher.h"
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
  const std::shared_ptr<platform::image>& img_slot() const { return img_slot_; }
  void dispose() override;

 protected:
  reward_item() = default;

 private:
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
