#pragma once
// The dragon beaten: the hunt level rises by one (to at most 31), the play count, the
// dragon mission and achievement count. The first hunt then shows its two notices and
// returns to the world; a replay opens the result popup and takes the ring pet 500 ms
// later. Disposing the state cancels its pending steps.
#include <memory>

#include "stages/dungeon_dragon/state/dragon_state_util.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::dungeon_dragon::state {

class state_clear : public dragon_state {
 public:
  static constexpr uint32_t SUCC1_COLOR = 0x07DEE6;
  static constexpr double NOTICE_STEP_MS = 1500;
  static constexpr double TAKE_DELAY_MS = 500;

  state_clear();
  ~state_clear() override;
  void enter(common_lib::state::state_owner* in_owner) override;
  void dispose() override;

  // The first ring pet of the run's list that the wallet takes (not forced: refused while
  // the ring-pet inventory is full), shown in its brief popup. False when none was taken.
  static bool take_reward(stage_dungeon_dragon& in_stage);

 private:
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
};

}  // namespace vesk::stages::dungeon_dragon::state
