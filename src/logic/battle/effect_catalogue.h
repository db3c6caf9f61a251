#pragma once
// Whether the effect package can show an effect type: its row and its base row are in
// the effect catalogue. The effect package joins its share from the start-up list's wiring
// phase (registry::join); while none joined, null_effect_catalogue answers: no effect type
// can be shown. The share is wiring and stays for the process.
#include "logic/services/service_slot.h"

namespace vesk::logic::battle {

class effect_catalogue {
 public:
  virtual ~effect_catalogue() = default;
  virtual bool can_show(int in_effect_type) = 0;
};

class null_effect_catalogue : public effect_catalogue {
 public:
  bool can_show(int) override { return false; }
};

}  // namespace vesk::logic::battle

VESK_WIRING_SLOT(vesk::logic::battle, effect_catalogue, joined_effect_catalogue,
                 "obj/effect/logic/effect_info_manager.cpp")
