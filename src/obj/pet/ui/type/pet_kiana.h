#pragma once
// Kiana (62): her skill uses are capped at her skill ratio plus ability 409.
#include "obj/pet/ui/pet.h"

namespace vesk::obj::pet::ui::type {

class pet_kiana : public pet {
 public:
  using pet::pet;
  bool reset() override;
};

}  // namespace vesk::obj::pet::ui::type
