#pragma once
// Devi (48): with ability 86 strikes up to two more times in a row before her attack
// cooltime starts (the attack state attacks its target again at once).
#include "obj/pet/ui/pet.h"

namespace vesk::obj::pet::ui::type {

class pet_devi : public pet {
 public:
  static constexpr int ABILITY_ATTACK_CONTINUITY = 86;
  static constexpr int ATTACK_CONTINUITY_MAX = 2;

  using pet::pet;
  void onAttackAniEnd(const platform::common_event& in_event) override;
  bool attack_state_end() override;
  void dispose() override;

  int attack_continuity_count() const { return attack_continuity_count_; }

 private:
  int attack_continuity_count_ = 0;
};

}  // namespace vesk::obj::pet::ui::type
