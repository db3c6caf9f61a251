/*
 * Builds the scrolling list of a ranking tab and ties its life and events to the tab. init_list
 * makes the holder, asks the derived tab for its list through make_list and gives the holder a
 * scroll decorator working on that same list. Until init_list has run, the event methods and
 * show_entries leave the list out.
 */
#include "contents/ranking/ui/obj/list_part.h"

#include <utility>

#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::obj {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
}  // namespace

list_part::list_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_list_y)
    : part_abstract(in_type, std::move(in_atlas)), list_y_(in_list_y) {}

// The line starts 6 units below the list: for a list at y 40 that is 40 + 400 + 6 = 446.
void list_part::init() { img_line_ = texts::init_fitted(this, atlas_, "line", 0, list_y_ + LIST_HEIGHT + 6, WIDTH, 2); }

std::shared_ptr<platform::text_field> list_part::init_help(uint32_t in_key) {
  auto help = kit::init_text(this, 4, 0, WIDTH - 8, 34, 18, 0xD8DEEA, texts::font(), "left", "top");
  kit::set_text(help.get(), texts::text(in_key));
  return help;
}

void list_part::init_etc() { (void)init_list(); }

bool list_part::init_list() {
  // A second call keeps the holder already made and answers false, so no second list is stacked on
  // the first.
  if (list_obj_) return false;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  list_obj_->set_y(static_cast<float>(list_y_));
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, WIDTH, LIST_HEIGHT);
  // Runs the derived tab's override, so init_list must not be called from this class's
  // constructor, where make_list is still pure virtual.
  auto rows = make_list(viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  return true;
}

std::shared_ptr<::vesk::ui::gpu::list::list> list_part::list_of() const {
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

bool list_part::add_event() {
  // The list follows only when the base accepts the change, which keeps both in the same state.
  if (!part_abstract::add_event()) return false;
  if (list_obj_) (void)list_obj_->add_event();
  return true;
}

bool list_part::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) (void)list_obj_->remove_event();
  return true;
}

void list_part::show_entries(const std::any& in_data) {
  if (!list_obj_) return;
  (void)list_obj_->make_list(atlas_, in_data);
  (void)list_obj_->refresh_scroll_rect();
}

void list_part::dispose() {
  if (is_disposed()) return;
  (void)remove_event();
  img_line_ = kit::clear_img(img_line_);
  // The holder goes after remove_event, which still reaches the list through it.
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  part_abstract::dispose();
}

}  // namespace vesk::contents::ranking::ui::obj
