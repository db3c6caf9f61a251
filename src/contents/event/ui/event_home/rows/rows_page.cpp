/*
 * Builds a scrolling list once and passes rows to it. The page reaches its list through list_obj_,
 * so before init_etc and after dispose list() is null, rows() is empty and make_rows does nothing.
 * Adding and removing events goes to the base first and reaches the list only if the base accepts.
 */
#include "contents/event/ui/event_home/rows/rows_page.h"

#include "contents/event/ui/event_home/rows/row_list.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_home::rows {

using kit = ::vesk::ui::util::gpu::util;

rows_page::rows_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_row_height)
    : part_abstract(in_type, std::move(in_atlas)), row_height_(in_row_height) {}

void rows_page::init_etc() {
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, LIST_WIDTH, LIST_HEIGHT);
  auto rows = std::make_shared<row_list>(list_obj_.get(), viewport, LIST_WIDTH, row_height_);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  // A page already visible may have had its add_event while there was no list to pass it to, so
  // the list is attached here.
  if (visible()) list_obj_->add_event();
}

std::shared_ptr<row_list> rows_page::list() const {
  return list_obj_ ? std::dynamic_pointer_cast<row_list>(list_obj_->get_list()) : nullptr;
}

const std::vector<row_info>& rows_page::rows() const {
  // Static, because the caller gets a reference that must outlive this call. Otherwise the
  // reference points into the list and lasts only as long as it does.
  static const std::vector<row_info> none;
  auto l = list();
  return l ? l->rows() : none;
}

void rows_page::make_rows(const std::vector<row_info>& in_rows) {
  if (!list_obj_) return;
  list_obj_->make_list(atlas_, in_rows);
  list_obj_->refresh_scroll_rect();
}

bool rows_page::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  return true;
}

bool rows_page::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  return true;
}

void rows_page::dispose() {
  if (is_disposed()) return;
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::event::ui::event_home::rows
