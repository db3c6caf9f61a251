/*
 * Carries what pages with a single scrolled list have in common. init_etc() builds the holder,
 * viewport, rows and scroll decorator, refresh() refills the rows, and add_event() and
 * remove_event() pass the page's listening state on to the holder. A derived page supplies its
 * rows through make_rows(), which runs from init_etc() and not during construction.
 */
#include "contents/mission/ui/mission_home/obj/list_page.h"

#include <utility>

#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::obj {

list_page::list_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_x, double in_y,
                     double in_width, double in_height)
    : part_abstract(in_type, std::move(in_atlas)), x_(in_x), y_(in_y), width_(in_width), height_(in_height) {}

void list_page::init_etc() {
  // A second call would otherwise add another holder to the page and lose the pointer to the
  // first.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = ::vesk::ui::util::gpu::util::make_list_bg(list_obj_.get(), x_, y_, width_, height_);
  // The order is fixed by what each step takes: the rows need the holder and the viewport, and the
  // decorator needs the rows.
  auto rows = make_rows(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
}

std::shared_ptr<::vesk::ui::gpu::list::list> list_page::list_of() const {
  // Null before init_etc() and again after dispose(), so callers have to check it.
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

bool list_page::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) (void)list_obj_->add_event();
  return true;
}

bool list_page::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) (void)list_obj_->remove_event();
  return true;
}

bool list_page::refresh() {
  if (!list_obj_) return false;
  list_obj_->make_list(atlas_, {});
  // Follows the rebuild because the number of rows, and with it the length to scroll, may have
  // changed.
  list_obj_->refresh_scroll_rect();
  return true;
}

void list_page::dispose() {
  if (is_disposed()) return;
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  part_abstract::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::obj
