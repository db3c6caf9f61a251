#pragma once
// Momo (19): its skill sacrifices Momo. Ability 129 queues one self-revival per reset
// on the side's Momo timer; ability 345 takes one opponent with it.
#include "obj/pet/ui/pet.h"

namespace vesk::obj::pet::ui::type {

class pet_momo : public pet {
 public:
  static constexpr int ABILITY_SELF_REVIVAL = 129;
  static constexpr int ABILITY_KILL = 345;

  using pet::pet;
  bool reset() override;
  bool use_skill() override;
  void dispose() override;

  bool did_revival_myself() const { return did_revival_myself_; }

 private:
  bool did_revival_myself_ = false;
};

}  // namespace vesk::obj::pet::ui::type
