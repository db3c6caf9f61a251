#include "contents/ranking/ui/reward/ranking_reward.h"

#include <utility>

#include "contents/ranking/ui/reward/list/list.h"
#include "platform/display/image.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::reward {

namespace {
using kit = ::vesk::ui::util::gpu::util;
}  // namespace

ranking_reward::ranking_reward(std::shared_ptr<platform::texture_atlas> in_atlas)
    : part_abstract(TYPE, std::move(in_atlas)) {}

std::shared_ptr<ranking_reward> ranking_reward::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<ranking_reward>(in_atlas);
  out->construct();
  return out;
}

void ranking_reward::init() {
  img_line_ = kit::init_img(this, atlas_, "line", 0, LIST_HEIGHT + 6);
  ::vesk::ui::popups::popups_util::fit_placeholder(img_line_.get(), atlas_, WIDTH, 2);
}

void ranking_reward::init_etc() { (void)init_list(); }

bool ranking_reward::init_list() {
  if (list_obj_) return false;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, WIDTH, LIST_HEIGHT);
  auto rows = std::make_shared<list::list>(viewport, list_obj_.get());
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  return true;
}

std::shared_ptr<list::list> ranking_reward::rows() const {
  return list_obj_ ? std::dynamic_pointer_cast<list::list>(list_obj_->get_list()) : nullptr;
}

bool ranking_reward::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) (void)list_obj_->add_event();
  return true;
}

bool ranking_reward::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) (void)list_obj_->remove_event();
  return true;
}

bool ranking_reward::refresh() {
  if (list_obj_) {
    (void)list_obj_->make_list(atlas_, {});
    (void)list_obj_->refresh_scroll_rect();
  }
  return true;
}

void ranking_reward::dispose() {
  if (is_disposed()) return;
  (void)remove_event();
  img_line_ = kit::clear_img(img_line_);
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  part_abstract::dispose();
}

}  // namespace vesk::contents::ranking::ui::reward
