/*
 * Feeds one image child from three sources that meet in show_texture, which creates the image or
 * swaps its texture, sizes it and reports the load. Url requests pass through a loader and come
 * back in on_loaded or on_failed. Two strings track them: pic_loading_url_ names the request under
 * way and pic_url_ the url whose picture arrived. Cancelling relies on the stored handlers and the
 * pending url, so both must stay intact until reset_loading has used them.
 */
#include "ui/common/pic/pic.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/file_loader/loaded_bitmap.h"
#include "platform/core/weak_call.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::pic {

using common_lib::file_loader::bitmap_ptr;
using common_lib::file_loader::file_loader;
using common_lib::file_loader::file_loader_one_by_one;
using common_lib::file_loader::make_callback;
using kit = util::gpu::util;

namespace {
// The grey matrix: every colour channel becomes the weighted luminance, alpha unchanged.
std::shared_ptr<platform::color_matrix_filter> make_gray_filter() {
  auto f = std::make_shared<platform::color_matrix_filter>();
  constexpr float r = 0.2225f, g = 0.7169f, b = 0.0606f;
  // Four rows of five: red, green, blue, alpha and an offset. The weights add up to 1, so white
  // stays white, while pure red at 255 becomes about 57 in each colour channel.
  f->set_matrix({r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0});
  return f;
}
}  // namespace

std::shared_ptr<pic> pic::create() {
  auto p = platform::make_node<pic>();
  p->init_handlers();
  return p;
}

pic::pic() {
  display_object::set_touchable(false);
  gray_filter_ = make_gray_filter();
}

pic::~pic() = default;

void pic::init_handlers() {
  // This cannot move into the constructor: weak_from_this yields an empty pointer until a
  // shared_ptr owns the node.
  std::weak_ptr<display_object> weak = weak_from_this();
  on_loaded_ = make_callback<void(const std::string&, const bitmap_ptr&)>(platform::weak_call(
      weak, [this](auto&, const std::string& in_url, const bitmap_ptr& in_bitmap) { on_loaded(in_url, in_bitmap); }));
  on_failed_ = make_callback<void(const std::string&)>(
      platform::weak_call(weak, [this](auto&, const std::string& in_url) { on_failed(in_url); }));
}

platform::display_object* pic::hit_test(platform::point in_local) {
  if (auto* hit = display_object_container::hit_test(in_local)) return hit;
  if (!visible() || !touchable() || pic_width_ <= 0 || pic_height_ <= 0) return nullptr;
  // The right and bottom edges lie outside: in a box 98 wide, x = 97.9 hits and x = 98 does not. A
  // side left at -1 has already returned above, so such a picture is hit through its children
  // alone.
  const bool inside = in_local.x >= 0 && in_local.y >= 0 && in_local.x < pic_width_ && in_local.y < pic_height_;
  return inside ? this : nullptr;
}

bool pic::set_pic_using_url(const std::string& in_category, const std::string& in_url, bool in_is_direct) {
  if (in_url.empty() || is_disposed()) return false;
  if (in_url == pic_url_ || in_url == pic_loading_url_) return true;
  reset_loading();
  // The old image is hidden at once but keeps its texture until show_texture replaces it or reset
  // clears it.
  if (img_pic_) img_pic_->set_visible(false);
  // Set before asking: a loader that holds the picture answers inside the call.
  pic_loading_url_ = in_url;
  // Forgetting the shown url matters when a caller goes from A to B and back to A before B
  // arrives: A must be loaded again, since its image is already hidden.
  pic_url_.clear();
  if (in_is_direct) {
    file_loader::getInstance().load_img(in_url, on_loaded_, on_failed_, true);
    return true;
  }
  // A failure, or a reset of the queue, clears the pending url so that asking again loads again.
  return file_loader_one_by_one::getInstance().add_load_img(in_category, in_url, on_loaded_, true, on_failed_);
}

void pic::on_loaded(const std::string& in_url, const bitmap_ptr& in_bitmap) {
  pic_loading_url_.clear();
  // The load event goes out inside this call, while both url strings are still empty. A listener
  // cannot learn the url from pic_url() at that moment.
  set_pic_using_bitmap(in_bitmap);
  pic_url_ = in_url;
}

void pic::on_failed(const std::string& in_url) {
  // A failure for a url that has since been replaced must not clear the newer request.
  if (in_url != pic_loading_url_) return;
  // Nothing is shown for a failed picture, but the next request for it loads again.
  pic_loading_url_.clear();
}

bool pic::set_pic_using_bitmap(const bitmap_ptr& in_bitmap) {
  if (!in_bitmap || !in_bitmap->has_pixels() || !in_bitmap->texture()) return false;
  const auto& source = in_bitmap->texture();
  // A texture of the widget's own over the decoded pixels: they stay alive while it
  // shows them, whatever the loader does with its copy.
  auto tex = platform::texture::from_region(
      source, platform::rectangle{0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())});
  if (!tex) return false;
  tex->set_name(source->name());
  return show_texture(tex);
}

bool pic::set_pic_using_texture(const std::shared_ptr<platform::texture>& in_texture) {
  if (!in_texture) return false;
  const bool same = img_pic_ && img_pic_->get_texture() == in_texture;
  if (!same) pic_url_.clear();  // pic_url_ names the picture on screen
  return show_texture(in_texture);
}

// Showing the texture already on the image succeeds without any event, so callers cannot count on
// a load event for each successful call.
bool pic::show_texture(const std::shared_ptr<platform::texture>& in_texture) {
  if (!in_texture || is_disposed()) return false;
  if (!img_pic_) {
    img_pic_ = kit::init_img_using_texture(this, in_texture, 0, 0, 0);
    if (!img_pic_) return false;
    // The image may be created long after set_touchable was called on the widget, so it takes over
    // the current value here.
    img_pic_->set_touchable(touchable());
    if (is_using_filter_) set_filter(gray_filter_);
    refresh_size();
    dispatch_event_with(EVENT_LOAD_COMPLETE);
    return true;
  }
  if (img_pic_->get_texture() == in_texture) return true;
  // The old texture is released here, so the identity test above has to come first; otherwise
  // setting the same texture again would release the one about to be shown.
  if (auto old = img_pic_->get_texture()) kit::clear_texture(old);
  img_pic_->set_texture(in_texture);
  img_pic_->set_visible(true);
  // Sizing precedes the load event, so its listeners find the image at its final size.
  refresh_size();
  dispatch_event_with(EVENT_LOAD_COMPLETE);
  return true;
}

void pic::refresh_size() {
  if (!img_pic_ || !img_pic_->get_texture()) return;
  const auto& tex = img_pic_->get_texture();
  // Each side is decided separately: a width of 70 with the height left at -1 shows a 100 x 40
  // texture at 70 x 40. The size setters just store their value, so a change takes effect when the
  // next different texture is shown.
  const double w = pic_width_ == -1 ? tex->width() : pic_width_;
  const double h = pic_height_ == -1 ? tex->height() : pic_height_;
  img_pic_->set_local_size(static_cast<float>(w), static_cast<float>(h));
  dispatch_event_with(EVENT_REFRESH_SIZE, size_data{w, h});
}

bool pic::reset_loading() {
  // Nothing records whether the request was direct or queued, so both loaders are told. The queue
  // finds its item by url and handler, so the pending url is cleared last.
  if (on_loaded_) file_loader::getInstance().reset_callback(on_loaded_);
  if (!pic_loading_url_.empty()) file_loader_one_by_one::getInstance().remove_item(pic_loading_url_, on_loaded_);
  pic_loading_url_.clear();
  return true;
}

bool pic::reset() {
  if (img_pic_) {
    if (auto old = img_pic_->get_texture()) kit::clear_texture(old);
    // The empty image stays as a child, and the next picture takes the swap path in show_texture.
    // Box size and touchability survive a reset.
    img_pic_->set_texture(nullptr);
    img_pic_->set_visible(false);
  }
  reset_filter();
  reset_loading();
  pic_url_.clear();
  return true;
}

bool pic::set_gray_filter() {
  if (!gray_filter_) return false;
  is_using_filter_ = true;
  set_filter(gray_filter_);
  return true;
}

bool pic::reset_filter() {
  is_using_filter_ = false;
  set_filter(nullptr);
  return true;
}

void pic::set_touchable(bool in_v) {
  display_object::set_touchable(in_v);
  if (img_pic_) img_pic_->set_touchable(in_v);
}

void pic::dispose() {
  if (is_disposed()) return;
  reset_loading();
  img_pic_ = kit::clear_img(img_pic_);
  set_filter(nullptr);
  gray_filter_.reset();
  remove_event_listeners();
  pic_url_.clear();
  pic_width_ = pic_height_ = -1;
  is_using_filter_ = false;
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::pic
