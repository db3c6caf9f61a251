#pragma once
// Monster Michael: an all-targets swing followed by a dash across the field; the model
// comes back to its place after the dash.
#include "logic/util/timeout_obj.h"
#include "obj/unit/attack/unit_attack_all.h"

namespace vesk::obj::unit::attack {

class unit_attack_michael : public unit_attack_all {
 public:
  static constexpr double DASH_DURATION = 0.5;
  explicit unit_attack_michael(unit* in_unit) : unit_attack_all(in_unit, 0) {}
  bool attack_ready(const unit_ptr& in_target) override;
  void dispose() override;

 private:
  logic::util::timeout_obj timeout_obj_;
};

}  // namespace vesk::obj::unit::attack
