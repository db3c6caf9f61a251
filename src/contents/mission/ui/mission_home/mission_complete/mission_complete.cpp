/*
 * Places a counter above the scrolled grid and updates the two together. The base page builds and
 * refills the grid, this class supplies its rows, and refresh() rereads the counter after the grid
 * has been rebuilt.
 */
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
  // The right edges of counter and grid meet: 9 + 655 - 160 = 504, and 504 + 160 = 664. From y 6
  // the counter's 34 units end at 40, above the grid's top at 50.
  progress_->set_position(static_cast<float>(GRID_X + LIST_WIDTH - obj::progress::WIDTH), 6);
  add_child(progress_);
}

std::shared_ptr<::vesk::ui::gpu::list::list> mission_complete::make_rows(
    ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(in_holder, std::move(in_viewport));
}

// The base's result is dropped, so this returns true and updates the counter even when the list is
// not made yet.
bool mission_complete::refresh() {
  (void)list_page::refresh();
  if (progress_) (void)progress_->refresh();
  return true;
}

void mission_complete::dispose() {
  if (is_disposed()) return;
  if (progress_) progress_->dispose();
  progress_.reset();
  list_page::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete
