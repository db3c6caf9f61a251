#pragma once
// The two arrows that step through the pages or items of a detail screen, wrapping at
// both ends; each press sends "click" with the new current page (from 0). Its screen
// owns it.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::ui::common {

class arrow_btn_left;
class arrow_btn_right;

class page_arrow : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";

  static std::shared_ptr<page_arrow> create(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_left_x,
                                            double in_left_y, double in_right_x, double in_right_y);

  // False when the page count is below the current page.
  bool set_info(int in_cur_page, int in_max_page);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  int cur_page() const { return cur_page_; }
  int max_page() const { return max_page_; }
  const std::shared_ptr<arrow_btn_left>& arrow_left() const { return arrow_left_; }
  const std::shared_ptr<arrow_btn_right>& arrow_right() const { return arrow_right_; }
  void dispose() override;

 protected:
  page_arrow() = default;

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_left_x, double in_left_y,
             double in_right_x, double in_right_y);
  int prev_page() const;
  int next_page() const;
  void relabel();
  void go_to(int in_page);

  std::shared_ptr<arrow_btn_left> arrow_left_;
  std::shared_ptr<arrow_btn_right> arrow_right_;
  int cur_page_ = -1;
  int max_page_ = -1;
};

}  // namespace vesk::ui::common
