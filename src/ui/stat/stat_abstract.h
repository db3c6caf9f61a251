#pragma once
// One slot of the currency bar: background (takes the taps), icon, number and plus
// button. A touch that ends on the slot, or the plus button's trigger, plays the click and
// runs the bar's join of the plus button, which opens the slot's window. Slot kinds make
// their parts in init, show their value in refresh and name their window in opens.
#include <any>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::ui::tween {
class tween_text;
}

namespace vesk::ui::util::gpu {
class shake;
}

namespace vesk::ui::stat {

class stat_abstract : public platform::display_object_container {
 public:
  bool add_event();
  bool remove_event();
  virtual bool refresh() { return false; }
  // The click, then the bar's join of the plus button by the slot's name (a slot placed
  // without its join opens nothing).
  void onClickPlus();
  // The name the bar joins the plus button by, the window it opens and what that window
  // is given (empty: nothing).
  virtual const char* join_name() const = 0;
  virtual unsigned opens() const = 0;
  virtual std::any opens_arg() const { return {}; }
  // The nearest whole number (halves up) with "," every three digits, shown at once.
  bool set_text(double in_value);
  // The number's text field (inside the counting text).
  std::shared_ptr<platform::text_field> txt_num() const;
  const std::shared_ptr<tween::tween_text>& tween_txt_num() const { return txt_num_; }
  const std::shared_ptr<platform::image>& img_bg() const { return img_bg_; }
  const std::shared_ptr<platform::image>& img_icon() const { return img_icon_; }
  const std::shared_ptr<platform::button>& btn_plus() const { return btn_plus_; }
  void dispose() override;

 protected:
  static constexpr double NUMBER_TWEEN_DURATION = 1;

  stat_abstract() = default;
  // Two-step construction: the slot kind's init runs once the node is owned.
  void construct();
  virtual void init() {}
  void init_bg();
  void init_img_icon(const std::string& in_name, double in_scale, const char* in_caption_key = nullptr);
  void init_text();
  void init_btn();
  // Shakes the icon whenever the hub sends in_event (the slots whose currency the
  // battle hands out).
  void init_icon_shake(const std::string& in_event);

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<tween::tween_text> txt_num_;
  std::shared_ptr<platform::button> btn_plus_;
  bool did_add_event_ = false;

 private:
  void listen_shake();

  std::shared_ptr<util::gpu::shake> shake_;
  std::string shake_event_;
  platform::listener_handle shake_listener_;
};

}  // namespace vesk::ui::stat
