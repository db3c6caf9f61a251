#pragma once
// The capacity line over an item inventory list: "<held>/<slots>" and a plus button that
// offers 20 more slots for star stones. The base draws and wires; a subclass names the
// counts, the limit, the purchase and its manager's purchase event through the hooks.
// Its inventory part owns it and calls refresh on every refresh of its own.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::capacity {

class stat_obj_capacity : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 150;
  static constexpr double HEIGHT = 30;

  // Writes the text, then hides the plus button at the limit (the text takes its room).
  bool refresh();
  // Attach or detach the listeners once; false when already so.
  bool add_event();
  bool remove_event();
  void onRefresh(const platform::common_event& in_event);
  // What a tap on the background or the plus button does.
  void on_touch_add();

  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<platform::button>& btn_plus() const { return btn_plus_; }
  const std::shared_ptr<platform::image>& img_bg() const { return img_bg_; }
  void dispose() override;

 protected:
  stat_obj_capacity() = default;
  // Builds the parts and attaches the events; the maker calls it once.
  void construct(const std::shared_ptr<platform::texture>& in_bg_tex,
                 const std::shared_ptr<platform::texture>& in_btn_tex);
  virtual bool show_add_max_confirm_popup() { return false; }
  virtual bool set_text() { return false; }
  virtual bool is_already_max() const { return true; }
  // The subclass's manager's purchase event, heard while attached.
  virtual platform::listener_handle listen_purchase() { return {}; }

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<platform::button> btn_plus_;
  std::vector<platform::listener_handle> listeners_;
  bool did_add_event_ = false;
};

}  // namespace vesk::contents::equipment::ui::capacity
