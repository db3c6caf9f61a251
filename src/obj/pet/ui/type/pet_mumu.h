#pragma once
// Mumu (20): its skill uses are capped at its skill ratio plus ability 81.
#include "obj/pet/ui/pet.h"

namespace vesk::obj::pet::ui::type {

class pet_mumu : public pet {
 public:
  using pet::pet;
  bool reset() override;
};

}  // namespace vesk::obj::pet::ui::type
