#pragma once
// The mission window (popup kind 28): the daily missions, the mission lines and the
// completed levels on three tabs, with a badge on each of the first two while a reward
// waits there. Every opening shows the daily missions and asks the game server whether a
// new day has begun. Made on show, disposed after hiding.
#include <any>
#include <memory>

#include "ui/common/tab/tab_popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}

namespace vesk::contents::mission::ui::mission_home {

namespace tab {
class tab_list;
}

class mission_home : public ::vesk::ui::common::tab::tab_popup<tab::tab_list> {
 public:
  static constexpr double WIDTH = 720;
  static constexpr double HEIGHT = 680;
  static constexpr double PART_X = 24;
  static constexpr double PART_Y = 122;

  mission_home(int in_type, bool in_is_auto_remove);
  ~mission_home() override;

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  bool refresh() override;
  void dispose() override;
  // Closes once and moves the mission tutorial on.
  bool on_close() override;
  const std::shared_ptr<platform::image>& img_name_bg() const { return img_name_bg_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_select(int in_type) override;
  void on_tutorial_state(const platform::common_event& in_event);
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::image> img_tab_bg_;
  platform::listener_handle mission_listener_;
  platform::listener_handle daily_listener_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::mission::ui::mission_home
