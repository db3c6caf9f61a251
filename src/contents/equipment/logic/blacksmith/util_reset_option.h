#pragma once
// Option reset of one owned equipment item for the price of a shop goods row: the values of
// its stats (type 0), all its stats (1) or its special abilities (2). Needs the game server
// and uploads the save on success. Owned by the blacksmith facade; keeps no state.
#include <cstdint>

namespace vesk::contents::equipment::logic::blacksmith {

class util_reset_option {
 public:
  // True when the item was paid for, re-rolled and saved ("reset_option_complete" sent).
  bool reset_option(int32_t in_reset_type, int32_t in_inventory_index) const;
};

}  // namespace vesk::contents::equipment::logic::blacksmith
