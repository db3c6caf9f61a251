#pragma once
// The event source of an owned-item kind of the equipment feature (the equipment
// manager, the ring pet manager): the events both kinds send on their manager under the
// same names, and the plain ones they send alike. The kinds add their own events and the
// payload records of "touch" and "equip".
#include <cstdint>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::equipment::logic {

class item_hub : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_EQUIP = "equip";
  static constexpr const char* EVENT_TOUCH = "touch";
  static constexpr const char* EVENT_REFRESH_ITEM = "refresh_item";
  static constexpr const char* EVENT_REFRESH = "refresh";
  static constexpr const char* EVENT_BUY_ADD_MAX = "buy_add_max";

  using platform::event_dispatcher::dispatch_event;
  // Any event with a bare integer payload.
  void dispatch_event(const std::string& in_name, int32_t in_value) { (void)dispatch_event_with(in_name, in_value); }
  // "refresh_item" of one owned item; "refresh" (-1) of the whole inventory.
  void dispatch_refresh_item(int32_t in_inventory_index) { dispatch_event(EVENT_REFRESH_ITEM, in_inventory_index); }
  void dispatch_refresh() { dispatch_event(EVENT_REFRESH, -1); }
};

}  // namespace vesk::contents::equipment::logic
