#pragma once
// One reward of a result popup's reward row: the reward's picture centred in a slot and
// its text below (cyan, 114 wide; 300 wide when the row holds a single reward). Made by
// reward_group. A touch on the slot runs the join of the reward's detail window (the reward
// registry's answer), which the window holding the row joined: a reward with no detail, or an
// icon no window joined, opens nothing.
#include <memory>
#include <optional>
#include <string>

#include "obj/reward/logic/reward_type_registry.h"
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
  // The window its tap opens (none: the reward has no detail).
  const std::optional<::vesk::obj::reward::logic::reward_detail_window>& detail() const { return detail_; }
  // What a finger taps: the slot, or the item itself without a slot picture.
  std::shared_ptr<platform::display_object> touch_target();
  // The name of the holding window's join that its tap runs.
  const std::string& join_name() const { return join_name_; }
  // Declared on the item: a touch on its slot runs that join.
  void set_join_name(std::string in_name);
  void dispose() override;

 protected:
  reward_item();
  ~reward_item() override;

 private:
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_;
  std::optional<::vesk::obj::reward::logic::reward_detail_window> detail_;
  std::string join_name_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
