#pragma once
// Raccoon (45): cannot be hurt while it casts its skill (brain state 6).
#include "obj/pet/ui/pet.h"

namespace vesk::obj::pet::ui::type {

class pet_raccoon : public pet {
 public:
  using pet::pet;
  bool is_hurt_enable() const override;
};

}  // namespace vesk::obj::pet::ui::type
