/*
 * Fits the shared capacity line to ring pets by handing it callbacks into the ring pet manager.
 * Counts and cost are asked for through these calls and not stored here, so they follow the
 * manager's current state.
 */
#include "contents/equipment/ui/ring_pet/inventory/ring_pet_capacity.h"

#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"

namespace vesk::contents::equipment::ui::ring_pet::inventory {

using logic::ring_pet::ring_pet_enum;
using logic::ring_pet::ring_pet_manager;

std::shared_ptr<capacity::stat_obj_capacity> make_ring_pet_capacity(
    const std::shared_ptr<platform::texture>& in_bg_tex, const std::shared_ptr<platform::texture>& in_btn_tex) {
  // The braces fill the source by position: held count, current maximum, limit, step, cost,
  // purchase, dispatcher, event. The dispatcher lambda spells out its reference return type, since
  // a deduced one would try to copy the manager.
  return capacity::stat_obj_capacity::create(
      in_bg_tex, in_btn_tex,
      {[] { return ring_pet_manager::getInstance().inventory_obj_count(); },
       [] { return ring_pet_manager::getInstance().inventory_max_count(); }, ring_pet_enum::MAX_COUNT,
       ring_pet_enum::ADD_MAX_COUNT, [] { return ring_pet_manager::getInstance().get_add_max_count_cost(); },
       [] { (void)ring_pet_manager::getInstance().add_max_count(); },
       []() -> platform::event_dispatcher& { return ring_pet_manager::getInstance(); },
       ring_pet_manager::EVENT_BUY_ADD_MAX});
}

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
