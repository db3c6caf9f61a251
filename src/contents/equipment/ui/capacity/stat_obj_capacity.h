#pragma once
// The capacity line over an item inventory list: "<held>/<slots>" and a plus button that
// offers more slots for star stones up to the limit, redrawn by its manager's purchase
// event. The base draws, wires and sells; the kind's source names the counts, the
// limit, the price, the purchase and the manager. Its inventory part owns it and calls
// refresh on every refresh of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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

  // What one kind of inventory counts and sells.
  struct source {
    std::function<int32_t()> held;
    std::function<int32_t()> slots;
    // The slots past which nothing more is sold.
    int32_t max_slots = 0;
    // The slots one purchase adds, and its price in star stones.
    int32_t add_slots = 0;
    std::function<int32_t()> add_cost;
    std::function<void()> buy;
    // The manager whose purchase event (in_event) redraws the line while attached.
    std::function<platform::event_dispatcher&()> hub;
    std::string purchase_event;
  };

  static std::shared_ptr<stat_obj_capacity> create(const std::shared_ptr<platform::texture>& in_bg_tex,
                                                   const std::shared_ptr<platform::texture>& in_btn_tex,
                                                   source in_source);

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
                 const std::shared_ptr<platform::texture>& in_btn_tex, source in_source);

 private:
  bool show_add_max_confirm_popup();
  bool set_text();
  bool is_already_max() const;

  source source_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<platform::button> btn_plus_;
  std::vector<platform::listener_handle> listeners_;
  bool did_add_event_ = false;
};

}  // namespace vesk::contents::equipment::ui::capacity
