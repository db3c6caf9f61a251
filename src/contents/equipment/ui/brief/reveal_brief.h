#pragma once
// The shell of the briefs that show a newly obtained item in its owned-item view, either
// at once or revealed step by step: the close button, the buttons that fade in when the
// reveal ends, and a tap outside that closes the brief only from 2000 ms into the reveal.
// The equipment and ring pet briefs derive from it and add their view and buttons.
#include <initializer_list>
#include <memory>
#include <vector>

#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class display_object;
class display_object_container;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::brief {

class reveal_brief : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double ENABLE_TOUCH_OUTSIDE_MS = 2000;
  static constexpr double BTN_FADE_TIME = 1.0;
  static constexpr int TUTORIAL_TYPE_EQUIPMENT = 13;

  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  bool is_touch_outside_enabled() const { return is_touch_outside_enabled_; }

 protected:
  reveal_brief(int in_type, bool in_is_auto_remove);

  // The brief's atlas, then init_contents.
  void init() override;
  // Shows the brief once the item is taken from the argument: refreshes it (and hides it
  // again at once when there is nothing to show), listens and keeps taps outside off
  // until the reveal allows them. False when the popup refused to show.
  bool show_item(const std::any& in_arg);
  // Starts the reveal, or allows taps outside at once without one.
  void onShow() override;

  // The view's reveal: starts it; false when there is no view.
  virtual bool start_reveal() = 0;
  // The buttons that fade in when the reveal ends.
  virtual std::vector<std::shared_ptr<platform::display_object>> buttons_after_reveal() = 0;

  // The close button of the common atlas with its right edge at in_right_x.
  void make_close_btn(platform::display_object_container* in_parent, double in_right_x, double in_y);
  // Listens to the view's end of reveal (in_event of in_view).
  void listen_reveal_end(platform::event_dispatcher& in_view, const char* in_event);
  // Closes on the close button (or a tap outside) and moves the equipment tutorial on.
  void on_close();
  // Stops the buttons' fades and lets go of the close button, the timer and the listener;
  // the derived dispose calls it before clearing its own parts.
  void dispose_reveal(std::initializer_list<std::shared_ptr<platform::display_object>> in_buttons);

  bool need_ani_ = false;

 private:
  void set_touch_outside(bool in_enabled);
  void on_reveal_end();

  std::shared_ptr<platform::button> btn_close_;
  bool is_touch_outside_enabled_ = false;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  platform::listener_handle ani_listener_;
};

}  // namespace vesk::contents::equipment::ui::brief
