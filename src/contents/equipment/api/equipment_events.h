#pragma once
// The events of the equipment feature, as another feature hears them: the sender
// (equipment_screens().events() for the equipment manager, ring_pet_screens().events()
// for the ring pet manager) and the typed descriptors to listen with
// (common_lib::event::listen_to). The names are the managers' own.
#include <cstdint>

#include "common_lib/event/hub_event.h"

namespace vesk::contents::equipment::api {

// Payload of "equip", sent when an item is put on or taken off: the part, the item, and
// the wearer (unit type 0 the heroine with index 9999, 1 a pet with its index).
struct equip_event {
  int32_t part = -1;
  int32_t inventory_index = -1;
  bool is_equip = false;
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  bool operator==(const equip_event&) const = default;
};

// Payload of "touch": an item was tapped in a list or a slot; its detail should open.
struct touch_event {
  int32_t index = -1;
  int32_t equip_state = -1;
  bool operator==(const touch_event&) const = default;
};

// Payload of "refresh_free_count": the free draws left of a pick card type.
struct free_count_event {
  int32_t type = -1;
  int32_t count = 0;
  bool operator==(const free_count_event&) const = default;
};

// Payloads of the ring pet manager's "touch" and "equip".
struct ring_pet_touch_event {
  int32_t index = -1;
  int32_t equip_state = 0;
  bool operator==(const ring_pet_touch_event&) const = default;
};
struct ring_pet_equip_event {
  int32_t inventory_index = -1;
  bool is_equip = false;
  int32_t pet_index = -1;
  bool operator==(const ring_pet_equip_event&) const = default;
};

template <class T = void>
using event = ::vesk::common_lib::event::hub_event<T>;

// Sent by the equipment manager.
inline constexpr event<equip_event> EQUIP{"equip"};
inline constexpr event<touch_event> TOUCH{"touch"};
// The item whose record changed (its inventory index; -1 for several).
inline constexpr event<int32_t> REFRESH_ITEM{"refresh_item"};
inline constexpr event<int32_t> REFRESH{"refresh"};
inline constexpr event<int32_t> EQUIP_ALBUM{"equip_album"};
inline constexpr event<free_count_event> REFRESH_FREE_COUNT{"refresh_free_count"};
// A ten-card draw of that pick card type was asked for (the draw's own card listens).
inline constexpr event<int32_t> PICK_MULTI{"pick_multi"};

// Sent by the ring pet manager.
inline constexpr event<ring_pet_touch_event> RING_PET_TOUCH{"touch"};
inline constexpr event<ring_pet_equip_event> RING_PET_EQUIP{"equip"};
inline constexpr event<int32_t> RING_PET_REFRESH_ITEM{"refresh_item"};
inline constexpr event<int32_t> RING_PET_REFRESH{"refresh"};
inline constexpr event<int32_t> RING_PET_BUY_ADD_MAX{"buy_add_max"};

}  // namespace vesk::contents::equipment::api
