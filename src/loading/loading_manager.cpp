/*
 * Owns the one circle and the one curtain, making each on first request and attaching it to a
 * display layer. Two rules are applied here rather than in the overlays: the circle is not shown
 * on the login stage unless forced, and not hidden while holding_ is set. hold() lifts the circle
 * to another layer and later returns it. After clear() the next request makes fresh overlays.
 */
#include "loading/loading_manager.h"

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "loading/loading_circle.h"
#include "loading/loading_curtain.h"
#include "platform/core/reset_registry.h"

namespace vesk::loading {

using common_lib::layer::layer_enum;
using common_lib::layer::gpu::layer_manager;

loading_manager& loading_manager::getInstance() {
  static loading_manager instance;
  // A static initialiser runs once, so clear() joins the reset registry only on the first call.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void loading_manager::show_circle(bool in_force) {
  if (!in_force &&
      common_lib::stage::stage_manager::getInstance().current_stage_id() == common_lib::stage::stage_enum::ID_LOGIN)
    return;
  if (!loading_circle_) {
    loading_circle_ = loading_circle::create();
    // Hidden before the visible() check below, which could otherwise take a new circle for one
    // already shown and skip show().
    loading_circle_->set_visible(false);
    layer_manager::getInstance().add_obj(layer_enum::LAYER_LOADING, loading_circle_);
  }
  if (loading_circle_->visible()) return;
  loading_circle_->show();
}

void loading_manager::hide_circle() {
  if (loading_circle_ && !holding_) loading_circle_->hide();
}

// A switch, not a count: a repeated hold(true) is ignored along with its line, and a single
// hold(false) ends the wait.
void loading_manager::hold(bool in_on, const std::string& in_line) {
  if (holding_ == in_on) return;
  holding_ = in_on;
  if (in_on) {
    show_circle(true);
    if (!loading_circle_) return;
    loading_circle_->set_wait_line(in_line);
    // Over every window and notice, so that the player sees what the screen waits for.
    loading_circle_->remove_from_parent();
    layer_manager::getInstance().add_obj(layer_enum::LAYER_SLEEP_DISPLAY, loading_circle_);
  } else {
    if (loading_circle_) {
      loading_circle_->set_wait_line({});
      loading_circle_->remove_from_parent();
      layer_manager::getInstance().add_obj(layer_enum::LAYER_LOADING, loading_circle_);
    }
    // Works only because holding_ is already false here; hide_circle() ignores a held circle.
    hide_circle();
  }
}

void loading_manager::show_curtain(std::function<void()> in_callback, double in_duration, uint32_t in_color,
                                   const std::string& in_img_path) {
  if (!loading_curtain_) {
    loading_curtain_ = loading_curtain::create();
    // Index 0 puts the curtain beneath a circle in the same layer.
    layer_manager::getInstance().add_obj(layer_enum::LAYER_LOADING, loading_curtain_, 0);
    // Off the shown tree (tests, or before the layers exist) the sheet is built here.
    loading_curtain_->build();
  }
  loading_curtain_->show(std::move(in_callback), in_duration, in_color, in_img_path);
}

// False when no curtain was ever made, or when the curtain refuses because it is not fully shown.
bool loading_manager::hide_curtain(double in_duration) {
  if (!loading_curtain_) return false;
  return loading_curtain_->hide(in_duration);
}

bool loading_manager::is_show_circle() const { return loading_circle_ && loading_circle_->visible(); }
bool loading_manager::is_show_curtain() const { return loading_curtain_ && loading_curtain_->visible(); }

// The overlays leave their parents first, because a parent's own reference would keep them on
// display after the reset. holding_ is cleared so that the next hold(true) is not ignored.
void loading_manager::clear() {
  if (loading_circle_) loading_circle_->remove_from_parent();
  if (loading_curtain_) loading_curtain_->remove_from_parent();
  loading_circle_.reset();
  loading_curtain_.reset();
  holding_ = false;
}

}  // namespace vesk::loading
