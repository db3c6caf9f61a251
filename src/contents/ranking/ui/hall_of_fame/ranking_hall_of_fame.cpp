#include "contents/ranking/ui/hall_of_fame/ranking_hall_of_fame.h"

#include <utility>

#include "contents/ranking/logic/hall_of_fame/hall_of_fame_manager.h"
#include "contents/ranking/ui/hall_of_fame/list/list.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::hall_of_fame {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
}  // namespace

ranking_hall_of_fame::ranking_hall_of_fame(std::shared_ptr<platform::texture_atlas> in_atlas)
    : part_abstract(TYPE, std::move(in_atlas)) {}

std::shared_ptr<ranking_hall_of_fame> ranking_hall_of_fame::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<ranking_hall_of_fame>(in_atlas);
  out->construct();
  return out;
}

void ranking_hall_of_fame::init() {
  img_line_ = kit::init_img(this, atlas_, "line", 0, LIST_Y + LIST_HEIGHT + 6);
  texts::fit_placeholder(img_line_.get(), atlas_, WIDTH, 2);
  txt_help_ = kit::init_text(this, 4, 0, WIDTH - 8, 34, 18, 0xD8DEEA, texts::font(), "left", "top");
  kit::set_text(txt_help_.get(), texts::text(::vesk::logic::lang::lang_enum::RANKING_FAME_DESC));
  manager_ = std::make_shared<logic::hall_of_fame::hall_of_fame_manager>();
}

void ranking_hall_of_fame::init_etc() { (void)init_list(); }

bool ranking_hall_of_fame::init_list() {
  if (list_obj_) return false;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  list_obj_->set_y(static_cast<float>(LIST_Y));
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, WIDTH, LIST_HEIGHT);
  auto rows = std::make_shared<list::list>(viewport, list_obj_.get());
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  return true;
}

std::shared_ptr<list::list> ranking_hall_of_fame::rows() const {
  return list_obj_ ? std::dynamic_pointer_cast<list::list>(list_obj_->get_list()) : nullptr;
}

bool ranking_hall_of_fame::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) (void)list_obj_->add_event();
  return true;
}

bool ranking_hall_of_fame::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) (void)list_obj_->remove_event();
  return true;
}

bool ranking_hall_of_fame::refresh() {
  if (list_obj_ && manager_) {
    (void)list_obj_->make_list(atlas_, manager_->items());
    (void)list_obj_->refresh_scroll_rect();
  }
  return true;
}

void ranking_hall_of_fame::dispose() {
  if (is_disposed()) return;
  (void)remove_event();
  img_line_ = kit::clear_img(img_line_);
  txt_help_ = kit::clear_text(txt_help_);
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  manager_.reset();
  part_abstract::dispose();
}

}  // namespace vesk::contents::ranking::ui::hall_of_fame
