#pragma once
// Phase 3 won: rewards left on the field fly off, the trial level rises by one (to at
// most 6), the play count and the achievement count. The first trial then shows its
// notice and returns to the world 2 s later; a replay grants the gathered material and
// opens the result popup. Disposing the state cancels its pending exit.
#include <cstdint>
#include <memory>

#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::dungeon_trial::state {

class state_clear : public trial_state {
 public:
  static constexpr uint32_t SUCC_COLOR = 0x07DEE6;
  static constexpr double EXIT_DELAY_MS = 2000;

  state_clear();
  ~state_clear() override;
  void enter(common_lib::state::state_owner* in_owner) override;
  void dispose() override;

 private:
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
};

}  // namespace vesk::stages::dungeon_trial::state
