/*
 * Connects the general capacity line to the equipment inventory. It hands construct the callbacks
 * for counts, cost and purchase along with the fixed limits, and the base class does the drawing,
 * touch handling and refreshing.
 */
#include "contents/equipment/ui/capacity/equipment_capacity.h"

#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"

namespace vesk::contents::equipment::ui::capacity {

using logic::equipment_enum;
using logic::equipment_manager;
using logic::info::equipment_info_manager;

std::shared_ptr<equipment_capacity> equipment_capacity::create(const std::shared_ptr<platform::texture>& in_bg_tex,
                                                               const std::shared_ptr<platform::texture>& in_btn_tex) {
  // Node first, construct second: construct takes weak_from_this, which needs an owning shared
  // pointer.
  auto widget = platform::make_node<equipment_capacity>();
  // The counts and the cost are callbacks, so each refresh or confirmation reads current values;
  // the two limits are copied once.
  widget->construct(
      in_bg_tex, in_btn_tex,
      {[] { return equipment_info_manager::getInstance().total_size(); },
       [] { return equipment_info_manager::getInstance().max_count(); },
       static_cast<int32_t>(equipment_enum::MAX_COUNT), static_cast<int32_t>(equipment_enum::ADD_MAX_COUNT),
       [] { return equipment_manager::getInstance().get_add_max_count_cost(); },
       [] { (void)equipment_manager::getInstance().add_max_count(); },
       []() -> platform::event_dispatcher& { return equipment_manager::getInstance(); },
       equipment_manager::EVENT_BUY_ADD_MAX});
  return widget;
}

}  // namespace vesk::contents::equipment::ui::capacity
