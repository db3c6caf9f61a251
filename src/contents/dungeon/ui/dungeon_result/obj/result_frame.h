#pragma once
// What the dungeon result popups share: the loading circle while the reward atlas loads,
// the frame (background, title, a rule under it, the reward caption and the reward row,
// a rule at 300) and the close: once hidden, on to the next stage ("event_next_stage")
// when the player chose to go on, else back to the world. Each popup adds its own lines
// and buttons. Owned by the popup manager.
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::dungeon::ui::dungeon_result::obj {

class reward_group;

class result_frame : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 674;
  static constexpr double HEIGHT = 500;
  static constexpr const char* EVENT_NEXT_STAGE = "event_next_stage";

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }
  const std::shared_ptr<reward_group>& rewards() const { return reward_group_; }
  void dispose() override;

 protected:
  result_frame(int in_type, bool in_is_auto_remove);
  void init() override;
  // The group, the background, the title, the upper rule, the reward caption and the
  // reward row; answers the group.
  platform::display_object_container* init_frame();
  // The rule at 300, under the reward row.
  void add_lower_rule();
  void onHide() override;

  // Whether the close goes on to the next stage.
  bool goes_on_ = false;
  std::shared_ptr<platform::image> img_line_top_;
  std::shared_ptr<platform::image> img_line_btm_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_reward_;
  std::shared_ptr<reward_group> reward_group_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
