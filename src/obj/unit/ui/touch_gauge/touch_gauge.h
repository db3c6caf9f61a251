#pragma once
// The touch gauge over a unit: once shown it fills over one second of real time, then
// sends "tap_gauge_complete" on the game hub and hides. Owned by the overhead scene.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class fill_bar;
class texture;
}  // namespace vesk::platform

namespace vesk::obj::unit::ui::touch_gauge {

class touch_gauge : public platform::display_object_container {
 public:
  static constexpr double DURATION = 1;
  static constexpr const char* EVENT_TAP_GAUGE_COMPLETE = "tap_gauge_complete";

  // The fill is "gauge/type1" of the "ingame" atlas (none when the atlas lacks it).
  static std::shared_ptr<touch_gauge> create(std::shared_ptr<platform::texture> in_bg);
  bool show();
  bool hide();
  // One frame of counting with the frame's real elapsed seconds.
  void update(double in_elapsed);
  double total_time() const { return total_time_; }
  bool is_counting() const { return did_add_event_enter_frame_; }
  const std::shared_ptr<platform::fill_bar>& gauge() const { return gauge_; }
  void dispose() override;

 protected:
  touch_gauge() = default;

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::fill_bar> gauge_;
  double total_time_ = 0;
  bool did_add_event_enter_frame_ = false;
  platform::listener_handle enter_frame_;
};

}  // namespace vesk::obj::unit::ui::touch_gauge
