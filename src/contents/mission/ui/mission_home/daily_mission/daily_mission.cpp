#include "contents/mission/ui/mission_home/daily_mission/daily_mission.h"

#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/ui/mission_home/daily_mission/list/list.h"
#include "platform/core/weak_call.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::daily_mission {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<daily_mission> daily_mission::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<daily_mission>(in_atlas);
  out->construct();
  return out;
}

void daily_mission::init_etc() {
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, LIST_WIDTH, LIST_HEIGHT);
  auto rows = std::make_shared<list::list>(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
}

bool daily_mission::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) (void)list_obj_->add_event();
  auto self = std::static_pointer_cast<daily_mission>(shared_from_this());
  refresh_listener_ =
      platform::listen(logic::daily_mission::daily_mission_info_manager::getInstance(),
                       logic::daily_mission::daily_mission_info_manager::EVENT_REFRESH,
                       platform::weak_call(self, [](daily_mission& in_self, const auto&) { (void)in_self.refresh(); }));
  return true;
}

bool daily_mission::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) (void)list_obj_->remove_event();
  refresh_listener_.reset();
  return true;
}

bool daily_mission::refresh() {
  if (!list_obj_) return false;
  list_obj_->make_list(atlas_, {});
  list_obj_->refresh_scroll_rect();
  return true;
}

void daily_mission::dispose() {
  if (is_disposed()) return;
  refresh_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  part_abstract::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission
