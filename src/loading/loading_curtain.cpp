/*
 * Covers the screen with a tinted sheet that takes touches, calls back once the cover is complete,
 * and fades away on hide(). The sheet is made by build(), normally when the curtain joins the
 * stage; until then show() does nothing. A set fade_ means a fade is running in either direction:
 * show() replaces it, while hide() refuses. The picture loads on its own through set_img() and
 * on_img(), with img_path_ naming the one currently wanted.
 */
#include "loading/loading_curtain.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"

namespace vesk::loading {

std::shared_ptr<loading_curtain> loading_curtain::create() {
  auto c = platform::make_node<loading_curtain>();
  std::weak_ptr<loading_curtain> weak = c;
  // The curtain keeps this listener's handle, so the listener holds it only weakly.
  c->added_listener_ = platform::listen(*c, platform::display_events::ADDED_TO_STAGE, [weak](const auto&) {
    if (auto self = weak.lock()) self->build();
  });
  return c;
}

void loading_curtain::build() {
  added_listener_.reset();
  // loading_manager also calls build() directly after attaching the curtain, so a second call must
  // not add a second sheet.
  if (img_bg_) return;
  // A fresh texture of the embedded white picture, stretched over the screen and tinted
  // with the curtain's colour.
  img_bg_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
  img_bg_->set_width(static_cast<float>(logic::enums::WIDTH));
  img_bg_->set_height(static_cast<float>(logic::enums::HEIGHT * 1.2));
  img_bg_->set_touchable(true);
  add_child_at(img_bg_, 0);
  set_touchable(true);
  set_visible(false);
}

void loading_curtain::stop_fade() {
  if (fade_) platform::juggler::main().remove(fade_.get());
  fade_.reset();
}

// The callback is moved out and the member cleared before the call, because the callback may
// itself call show() and store a new one, which clearing afterwards would wipe.
void loading_curtain::call_callback() {
  auto fn = std::move(callback_);
  callback_ = nullptr;
  if (fn) fn();
}

void loading_curtain::show(std::function<void()> in_callback, double in_duration, uint32_t in_color,
                           const std::string& in_img_path) {
  if (!img_bg_) return;
  // Replaces a callback still waiting on an earlier fade-in; that one is then never called.
  callback_ = std::move(in_callback);
  img_bg_->set_color(in_color);
  set_touchable(true);
  // Already opaque with no fade running: the callback runs at once, before show() returns.
  if (visible() && alpha() == 1 && !fade_) {
    call_callback();
    return;
  }
  stop_fade();
  set_visible(true);
  set_img(in_img_path);
  if (in_duration > 0) {
    // Each fade-in starts from nothing, even when it cuts off a fade-out half-way.
    set_alpha(0);
    auto self = std::static_pointer_cast<loading_curtain>(shared_from_this());
    std::weak_ptr<loading_curtain> weak = self;
    fade_ = platform::juggler::main().tween_to(self, in_duration, platform::transition::sine_out);
    fade_->fade_to(1).on_complete([weak] {
      if (auto c = weak.lock()) {
        // Cleared before the callback, since hide() refuses while fade_ is set and the callback
        // may want to hide the curtain.
        c->fade_.reset();
        c->call_callback();
      }
    });
  } else {
    set_alpha(1);
    call_callback();
  }
}

// Refusing during a fade-in keeps the pending callback from being lost. Once accepted, the sheet
// stops taking touches at once, not at the end of the fade.
bool loading_curtain::hide(double in_duration) {
  if (!visible() || alpha() != 1 || fade_) return false;
  set_touchable(false);
  stop_fade();
  if (in_duration > 0) {
    auto self = std::static_pointer_cast<loading_curtain>(shared_from_this());
    std::weak_ptr<loading_curtain> weak = self;
    fade_ = platform::juggler::main().tween_to(self, in_duration, platform::transition::linear);
    fade_->fade_to(0).on_complete([weak] {
      if (auto c = weak.lock()) c->finish_hide();
    });
  } else {
    finish_hide();
  }
  return true;
}

// Clearing img_path_ also turns away a picture still loading: its path no longer matches when
// on_img() gets it.
void loading_curtain::finish_hide() {
  stop_fade();
  if (img_) {
    remove_child(img_.get(), true);
    img_.reset();
  }
  img_path_.clear();
  set_visible(false);
}

void loading_curtain::set_img(const std::string& in_path) {
  if (in_path.empty()) {
    img_path_.clear();
    if (img_) img_->set_visible(false);
    return;
  }
  // The same picture is already here or on its way, so no second load starts; img_ may still be
  // null.
  if (in_path == img_path_) {
    if (img_) img_->set_visible(true);
    return;
  }
  img_path_ = in_path;
  namespace fl = common_lib::file_loader;
  std::weak_ptr<display_object> weak = weak_from_this();
  auto on_loaded = fl::make_callback<void(const std::string&, const fl::bitmap_ptr&)>(
      [weak](const std::string& in_url, const fl::bitmap_ptr& in_bitmap) {
        auto self = std::static_pointer_cast<loading_curtain>(weak.lock());
        if (self && in_bitmap) self->on_img(in_url, in_bitmap->texture());
      });
  fl::file_loader::getInstance().load_img(in_path, on_loaded, nullptr, true);
}

void loading_curtain::on_img(const std::string& in_path, const std::shared_ptr<platform::texture>& in_texture) {
  // A missing picture, or one no longer asked for, is ignored.
  if (!in_texture || in_path != img_path_) return;
  if (!img_) {
    img_ = platform::image::create(in_texture);
    // Index 1 is directly above the sheet, which build() put at 0.
    add_child_at(img_, 1);
  } else {
    img_->set_texture(in_texture);
  }
  img_->set_position(static_cast<float>((logic::enums::WIDTH - img_->width()) * 0.5),
                     static_cast<float>((logic::enums::HEIGHT - img_->height()) * 0.5));
  img_->set_visible(true);
}

}  // namespace vesk::loading
