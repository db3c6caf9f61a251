#pragma once
// What the compose confirmation (kind 99) is shown with: the ticket kind the compose
// grants and what its yes runs.
#include <cstdint>
#include <functional>

namespace vesk::contents::pet::pet_compose_confirm {

struct compose_confirm_data {
  int32_t pick_type = -1;
  std::function<void()> callback;
};

}  // namespace vesk::contents::pet::pet_compose_confirm
