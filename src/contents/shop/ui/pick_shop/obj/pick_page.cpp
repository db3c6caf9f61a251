/*
 * Runs the life of a pick page: init_list makes the holder, viewport, rows and scroll decorator
 * once, and refresh rebuilds the rows inside them. Derived pages supply the list through make_list
 * and may name a rebuild event. add_event and remove_event switch scrolling and the rebuild
 * listener together.
 */
#include "contents/shop/ui/pick_shop/obj/pick_page.h"

#include "contents/shop/ui/pick_shop/obj/pick_list.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

using kit = ::vesk::ui::util::gpu::util;

void pick_page::set_desc(const std::string& in_text) {
  // The text field is made on the first call and only rewritten afterwards.
  if (!txt_desc_)
    txt_desc_ = kit::init_text(this, 21, 0, LIST_WIDTH - 42, LIST_Y, 18, 0xFFFFFF,
                               ::vesk::ui::popups::popups_util::font(), halign_, "center");
  kit::set_text(txt_desc_.get(), in_text);
}

bool pick_page::init_list() {
  if (list_obj_) return false;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, LIST_Y, LIST_WIDTH, LIST_HEIGHT);
  auto rows = make_list(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollh_decorator>(rows));
  // add_event skips a holder that does not exist yet, so a page that is already visible attaches
  // it here.
  if (visible()) list_obj_->add_event();
  return true;
}

std::shared_ptr<pick_list> pick_page::list() const {
  return list_obj_ ? std::dynamic_pointer_cast<pick_list>(list_obj_->get_list()) : nullptr;
}

bool pick_page::refresh() {
  if (!list_obj_) return false;
  list_obj_->make_list(atlas_);
  // The scroll area is refreshed after the build, so that it follows the new rows.
  list_obj_->refresh_scroll_rect();
  ++build_count_;
  return true;
}

// Only stores the pair; listening starts at the next add_event. The event name is kept as a
// pointer, so it must outlive the page, as a string literal does.
void pick_page::rebuild_on(std::function<platform::event_dispatcher&()> in_sender, const char* in_event) {
  rebuild_sender_ = std::move(in_sender);
  rebuild_event_ = in_event;
}

bool pick_page::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  if (rebuild_sender_ && rebuild_event_) {
    // A weak pointer keeps the listener from holding the page alive.
    std::weak_ptr<pick_page> weak = std::static_pointer_cast<pick_page>(shared_from_this());
    rebuild_listener_ = platform::listen(
        rebuild_sender_(), rebuild_event_,
        platform::weak_call(weak, [](pick_page& in_self, const platform::common_event&) { (void)in_self.refresh(); }));
  }
  return true;
}

bool pick_page::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  rebuild_listener_.reset();
  return true;
}

void pick_page::dispose() {
  if (is_disposed()) return;
  // Dropped first, so no rebuild can start while the list is being taken down.
  rebuild_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  txt_desc_ = kit::clear_text(txt_desc_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::obj
