/*
 * Supplies what the daily tab adds to the general list page: its own kind of rows and a listener
 * that refreshes the page on the daily missions' event. The listener lives between add_event() and
 * remove_event(), and dispose() drops it as well.
 */
#include "contents/mission/ui/mission_home/daily_mission/daily_mission.h"

#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/ui/mission_home/daily_mission/list/list.h"
#include "platform/core/weak_call.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::daily_mission {

using kit = ::vesk::ui::util::gpu::util;

// construct() runs after the object is complete, when virtual calls reach this class's overrides
// such as make_rows().
std::shared_ptr<daily_mission> daily_mission::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<daily_mission>(in_atlas);
  out->construct();
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list> daily_mission::make_rows(
    ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(in_holder, std::move(in_viewport));
}

bool daily_mission::add_event() {
  // When the base refuses, no listener is made, so the existing handle is not replaced.
  if (!list_page::add_event()) return false;
  auto self = std::static_pointer_cast<daily_mission>(shared_from_this());
  refresh_listener_ =
      platform::listen(logic::daily_mission::daily_mission_info_manager::getInstance(),
                       logic::daily_mission::daily_mission_info_manager::EVENT_REFRESH,
                       platform::weak_call(self, [](daily_mission& in_self, const auto&) { (void)in_self.refresh(); }));
  return true;
}

bool daily_mission::remove_event() {
  if (!list_page::remove_event()) return false;
  refresh_listener_.reset();
  return true;
}

void daily_mission::dispose() {
  if (is_disposed()) return;
  // Dropped ahead of the base's teardown, so that no refresh event arrives at a page being taken
  // apart.
  refresh_listener_.reset();
  list_page::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission
