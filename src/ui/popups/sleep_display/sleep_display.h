#pragma once
// The sleep screen: a black cover over the whole screen while the battle goes on behind
// it, closed only by two taps at most 500 ms apart (game clock); a single tap brings the
// hint back for 3 s. Uses no atlas. Made by the popup factory, disposed after it hides.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::platform {
class text_field;
}

namespace vesk::ui::popups::sleep_display {

class sleep_display : public ui::popup::gpu::popup {
 public:
  static constexpr double DOUBLE_TAP_MS = 500;
  static constexpr double HINT_MS = 3000;

  static std::shared_ptr<sleep_display> create();
  ~sleep_display() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  bool is_hint_visible() const;
  const std::shared_ptr<platform::image>& cover() const { return img_bg_; }

 protected:
  sleep_display();
  void init() override;
  void init_contents() override;

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  void on_touch_cover(const platform::common_event& in_event);
  void show_hint();

  std::shared_ptr<platform::text_field> txt_desc_;
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
  double prev_touch_time_ = 0;
  bool is_closing_ = false;
};

}  // namespace vesk::ui::popups::sleep_display
