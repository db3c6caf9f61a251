#pragma once
// The overlay of a running tutorial, on display layer 11 right above the pointing mask:
// the message boxes in which a speaker talks, the guide arrow and circle that point at
// a control, the talk bubble over a unit and the SKIP button. It owns the tutorial kind
// of its id, resets itself before every step and hands the step to the kind. Only the
// SKIP button takes touches; everything else lets them through to the mask and, through
// the mask's hole, to the game. The manager makes one per tutorial run and disposes it
// when the run ends.
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "logic/util/rect.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}
namespace vesk::tutorial {
class tutorial_manager;
}
namespace vesk::tutorial::logic::type {
class type_abstract;
}
namespace vesk::tutorial::ui::tool {
class talk_bubble;
class guide_arrow;
class guide_circle;
class btn_skip;
}  // namespace vesk::tutorial::ui::tool
namespace vesk::tutorial::ui::tool::msg {
class msg_left;
class msg_right;
}  // namespace vesk::tutorial::ui::tool::msg

namespace vesk::tutorial::ui {

class tutorial : public platform::display_object_container {
 public:
  static constexpr const char* ATLAS_NAME = "tutorial";
  static constexpr double MSG_X = 194;
  static constexpr double MSG_Y = 130;
  static constexpr double SKIP_FROM_RIGHT = 105;
  static constexpr double SKIP_Y = 520;

  static std::shared_ptr<tutorial> create();
  ~tutorial() override;

  // Shows the loading circle and loads the atlas; the two pointing animations follow.
  // Once all have arrived the overlay shows the manager's current step and sends
  // "event_tutorial_start" on the game manager. A broken atlas leaves it unloaded.
  void load();
  // False for id 0 and for an id without a kind; the kind of that id keeps it and only
  // takes the info; another id's kind is cleared and the new one made.
  bool init_type(int in_id, std::any in_info);
  // Ignored until loaded and without a kind: restarts the idle countdown, resets the
  // overlay and the mask, and runs the step; the overlay shows once a step is accepted.
  void show(int in_step, const std::any& in_data = {});
  void hide() { set_visible(false); }
  bool end();
  bool skip();
  bool is_playing(int in_step) const;

  bool show_msg(const std::string& in_text, int in_side, const std::string& in_name, const std::string& in_pic_url,
                bool in_is_tip);
  bool hide_msg();
  bool show_guide(double in_x, double in_y, double in_width, double in_height);
  bool hide_guide();
  bool show_talk_bubble(const vesk::logic::util::rect* in_rect);
  // The first touch of the mask's covered part advances 1 ms later; then listening stops.
  bool add_mask_touch_event();
  bool remove_mask_touch_event();

  tutorial_manager* tuto_mgr() const { return manager_; }
  bool is_complete_load() const { return is_complete_load_; }
  logic::type::type_abstract* kind() const { return kind_.get(); }
  const std::shared_ptr<tool::msg::msg_left>& msg_left() const { return msg_left_; }
  const std::shared_ptr<tool::msg::msg_right>& msg_right() const { return msg_right_; }
  const std::shared_ptr<tool::talk_bubble>& talk_bubble() const { return talk_bubble_; }
  const std::shared_ptr<tool::guide_arrow>& guide_arrow() const { return guide_arrow_; }
  const std::shared_ptr<tool::guide_circle>& guide_circle() const { return guide_circle_; }
  const std::shared_ptr<tool::btn_skip>& btn_skip() const { return btn_skip_; }
  void dispose() override;

 protected:
  tutorial() = default;

 private:
  void on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void build();
  void check_complete_load();
  void reset_step();
  // The message boxes at (MSG_X, MSG_Y), or at the bottom of the screen when they would
  // cover the middle of the pointed control.
  void place_msg();

  std::shared_ptr<platform::texture_atlas> atlas_;
  common_lib::file_loader::texture_atlas::atlas_callback atlas_callback_;
  tutorial_manager* manager_ = nullptr;
  std::unique_ptr<logic::type::type_abstract> kind_;
  std::shared_ptr<tool::talk_bubble> talk_bubble_;
  std::shared_ptr<tool::guide_circle> guide_circle_;
  std::shared_ptr<tool::guide_arrow> guide_arrow_;
  std::shared_ptr<tool::msg::msg_left> msg_left_;
  std::shared_ptr<tool::msg::msg_right> msg_right_;
  std::shared_ptr<tool::btn_skip> btn_skip_;
  std::vector<platform::listener_handle> load_listeners_;
  platform::listener_handle mask_touch_;
  bool is_complete_load_ = false;
  // What the current step points at; none until it points.
  std::optional<vesk::logic::util::rect> pointed_;
};

}  // namespace vesk::tutorial::ui
