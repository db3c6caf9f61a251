/*
 * Counts up while shown and reports when full. Showing resets the time and registers a frame
 * listener, which feeds update until the duration is reached; hiding drops the listener. The one
 * flag did_add_event_enter_frame_ marks whether a count is running.
 */
#include "obj/unit/ui/touch_gauge/touch_gauge.h"

#include <algorithm>

#include "common_lib/image/image_manager.h"
#include "logic/game/game_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/fill_bar.h"
#include "platform/display/image.h"

namespace vesk::obj::unit::ui::touch_gauge {

std::shared_ptr<touch_gauge> touch_gauge::create(std::shared_ptr<platform::texture> in_bg) {
  std::shared_ptr<touch_gauge> g(new touch_gauge());
  g->set_touchable(false);
  if (in_bg) {
    g->img_bg_ = platform::image::create(std::move(in_bg));
    g->add_child(g->img_bg_);
  }
  if (auto fill = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "gauge/type1")) {
    g->gauge_ = platform::fill_bar::create(std::move(fill));
    g->gauge_->set_ratio(0);
    g->add_child(g->gauge_);
  }
  return g;
}

bool touch_gauge::show() {
  total_time_ = 0;
  if (gauge_) gauge_->set_ratio(0);
  // Showing it again during a count restarts the time but keeps the existing listener, so a frame
  // is not counted twice.
  if (!did_add_event_enter_frame_) {
    did_add_event_enter_frame_ = true;
    // The frame's real elapsed time, not the battle time: the gauge ignores game speed.
    enter_frame_ = platform::listener_handle(
        *this, add_event_listener(platform::display_events::ENTER_FRAME, [this](const platform::common_event&) {
          update(logic::game::game_manager::getInstance().elapsed_time());
        }));
  }
  set_visible(true);
  return true;
}

bool touch_gauge::hide() {
  did_add_event_enter_frame_ = false;
  enter_frame_ = {};
  set_visible(false);
  return true;
}

void touch_gauge::update(double in_elapsed) {
  if (!did_add_event_enter_frame_) return;
  total_time_ += in_elapsed;
  // After 0.25 s the ratio is 0.25; a long frame that brings the total to 1.2 s is capped at 1.
  if (gauge_) gauge_->set_ratio(static_cast<float>(std::min(total_time_ / DURATION, 1.0)));
  if (total_time_ < DURATION) return;
  // Hiding comes before the event, so a listener that calls show() starts a new count; in the
  // reverse order hide() would cancel it.
  hide();
  logic::game::game_manager::getInstance().dispatch_event(EVENT_TAP_GAUGE_COMPLETE);
}

void touch_gauge::dispose() {
  // The frame listener captures this, so counting is stopped before the members are released.
  hide();
  img_bg_.reset();
  gauge_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::ui::touch_gauge
