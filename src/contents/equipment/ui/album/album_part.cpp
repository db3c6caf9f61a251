/*
 * Runs the shared life cycle of an album page: build the list once, refill it on demand, follow
 * item refreshes while events are on, and release everything on disposal. Derived pages supply the
 * rows through make_rows and decide in on_refresh_item what to redraw.
 */
#include "contents/equipment/ui/album/album_part.h"

#include "contents/equipment/logic/equipment_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album {

using kit = ::vesk::ui::util::gpu::util;
namespace eq = ::vesk::contents::equipment::logic;

void album_part::init_etc() {
  // A second call must not add another list on top of the first.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, list_y_, WIDTH, HEIGHT - list_y_);
  auto rows = make_rows(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  // If the page is already visible, its own add_event may have run before the list existed, so the
  // list is switched on here.
  if (visible()) list_obj_->add_event();
}

std::shared_ptr<::vesk::ui::gpu::list::list> album_part::list() const {
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

bool album_part::rebuild() {
  // Counted even when there is no list yet and the call returns false.
  ++refresh_count_;
  if (!list_obj_) return false;
  list_obj_->make_list(atlas_);
  list_obj_->refresh_scroll_rect();
  return true;
}

bool album_part::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  // The listener holds the page weakly, so a subscription does not keep it alive.
  std::weak_ptr<album_part> weak = std::static_pointer_cast<album_part>(shared_from_this());
  item_listener_ =
      platform::listen(eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_REFRESH_ITEM,
                       platform::weak_call(weak, [](album_part& in_self, const platform::common_event& in_event) {
                         if (const int* index = in_event.get<int>()) (void)in_self.on_refresh_item(*index);
                       }));
  return true;
}

bool album_part::remove_event() {
  if (!part_abstract::remove_event()) return false;
  item_listener_.reset();
  if (list_obj_) list_obj_->remove_event();
  return true;
}

void album_part::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so no refresh can reach a list that is already disposed.
  item_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::album
