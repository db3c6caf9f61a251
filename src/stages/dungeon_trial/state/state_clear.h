#pragma once
// Phase 3 won: rewards left on the field fly off, the trial level rises by one (to at
// most 6), the play count and the achievement count. The first trial then shows its
// notice and returns to the world 2 s later; a replay grants the gathered material and
// opens the result popup. Disposing the state cancels its pending exit.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::stages::ingame_abstract {
class game_data_abstract;
}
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

// The run lost: in the trial intro tutorial the world 2 s later; on the first trial the
// world at once; on a replay the material of the phases passed is granted and the result
// popup opens with their number. The record is left as it was.
class state_fail : public trial_state {
 public:
  static constexpr double INTRO_FAIL_EXIT_MS = 2000;
  void enter(common_lib::state::state_owner* in_owner) override;
};

// The gathered rewards as the result popup's reward list.
nlohmann::json trial_rewards_json(const ingame_abstract::game_data_abstract& in_data);

}  // namespace vesk::stages::dungeon_trial::state
