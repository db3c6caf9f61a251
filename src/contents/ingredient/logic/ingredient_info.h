#pragma once
// One owned ingredient type and its count, saved as {"t": type, "c": count}.
#include <cstdint>

namespace vesk::contents::ingredient::logic {

struct ingredient_info {
  int32_t type = 0;
  int32_t count = 0;
  bool operator==(const ingredient_info&) const = default;
};

// The payload of the inventory's "event_refresh": the type whose count changed.
struct ingredient_refresh_data {
  int32_t type = 0;
};

}  // namespace vesk::contents::ingredient::logic
