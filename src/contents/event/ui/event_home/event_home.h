#pragma once
// The event window (popup kind 13): a tab bar of four tabs over their pages: the
// community events, the notices, the attendance grid and the message box. Opened with the
// tab to show (an int; -1 or none opens the event page); a tab requested while the window
// builds is used once it is built. Re-evaluates the event tab's badge on every "refresh"
// of the event manager. Built on each show, disposed after hiding.
#include <any>
#include <memory>

#include "ui/common/tab/tab_popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::event::ui::event_home {

namespace tab {
class tab_list;
}

class event_home : public ::vesk::ui::common::tab::tab_popup<tab::tab_list> {
 public:
  static constexpr double WIDTH = 1340;
  static constexpr double HEIGHT = 700;

  event_home(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;

  int temp_tab() const { return temp_tab_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_select(int in_type) override;

  int temp_tab_ = -1;
  std::shared_ptr<platform::image> img_desc_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_desc_;
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::contents::event::ui::event_home
