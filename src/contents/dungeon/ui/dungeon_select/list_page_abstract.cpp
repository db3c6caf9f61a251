/*
 * Runs the life of a page's card list: init_etc builds holder, viewport, rows and scroller once,
 * set_info fills them, and the event methods pass the page's state on to the holder. A derived
 * page supplies only its row class through make_rows.
 */
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"

#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select {

using kit = ::vesk::ui::util::gpu::util;

list_page_abstract::list_page_abstract(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_list_y,
                                       double in_list_height)
    : part_abstract(in_type, std::move(in_atlas)), list_y_(in_list_y), list_height_(in_list_height) {}

void list_page_abstract::init_etc() {
  // Guards against a second holder when called again.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, list_y_, LIST_WIDTH, list_height_);
  // The rows need the viewport, and the scroller needs the rows, which fixes this order.
  auto rows = make_rows(viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollh_decorator>(rows));
  // An add_event that came before the list existed had nothing to switch on, so a page already
  // visible catches up here.
  if (visible()) list_obj_->add_event();
}

std::shared_ptr<::vesk::ui::gpu::list::list> list_page_abstract::list() const {
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

bool list_page_abstract::set_info(const std::any&) {
  if (!list_obj_) return false;
  list_obj_->make_list(atlas_);
  list_obj_->refresh_scroll_rect();
  return true;
}

bool list_page_abstract::add_event() {
  // The list follows only when the base accepts the change.
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  return true;
}

bool list_page_abstract::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  return true;
}

void list_page_abstract::dispose() {
  if (is_disposed()) return;
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select
