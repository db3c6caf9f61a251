#include "contents/mission/ui/mission_home/mission_complete/mission_complete.h"

#include "contents/mission/ui/mission_home/mission_complete/list/list.h"
#include "contents/mission/ui/mission_home/mission_complete/obj/progress.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::mission_complete {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<mission_complete> mission_complete::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<mission_complete>(in_atlas);
  out->construct();
  return out;
}

void mission_complete::init() {
  progress_ = obj::progress::create(atlas_);
  progress_->set_position(static_cast<float>(GRID_X + LIST_WIDTH - obj::progress::WIDTH), 6);
  add_child(progress_);
}

void mission_complete::init_etc() {
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), GRID_X, COUNTER_HEIGHT, LIST_WIDTH, LIST_HEIGHT);
  auto cells = std::make_shared<list::list>(list_obj_.get(), viewport);
  list_obj_->set_list(cells);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(cells));
}

bool mission_complete::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) (void)list_obj_->add_event();
  return true;
}

bool mission_complete::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) (void)list_obj_->remove_event();
  return true;
}

bool mission_complete::refresh() {
  if (list_obj_) {
    list_obj_->make_list(atlas_, {});
    list_obj_->refresh_scroll_rect();
  }
  if (progress_) (void)progress_->refresh();
  return true;
}

void mission_complete::dispose() {
  if (is_disposed()) return;
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  if (progress_) progress_->dispose();
  progress_.reset();
  part_abstract::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete
