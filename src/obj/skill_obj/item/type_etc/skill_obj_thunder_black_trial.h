#pragma once
// The trial dungeon's black thunder: fifty thunderbolts over the ground band with a
// sound each, a five-second shake, and fifty full hits on the targets fixed at the
// cast, 100 ms (game time) apart; after the last it announces
// "thunder_black_trial_end" on the game hub and completes.
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_thunder_black_trial : public skill_obj_etc {
 public:
  static constexpr const char* EVENT_THUNDER_BLACK_TRIAL_END = "thunder_black_trial_end";
  static constexpr double DURATION = 5;
  static constexpr int HURT_COUNT = 50;
  static constexpr double STEP = 0.1;
  static constexpr double HURT_MS = 100;

  using skill_obj_etc::skill_obj_etc;
  int count() const { return count_; }

 protected:
  bool do_process() override;

 private:
  void hurt();

  int count_ = 0;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
