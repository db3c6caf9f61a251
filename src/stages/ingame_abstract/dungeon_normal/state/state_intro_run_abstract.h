#pragma once
// Intro run of the normal dungeons: the party runs in from the left while the land
// scrolls, the bottom HUD names the mode (the kind's text) and the stage, the start
// word comes after half a battle second divided by the game speed, then the run state
// (or a tutorial the kind starts first).
#include <cstdint>

#include "common_lib/state/state.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {
class stage_dungeon_normal_abstract;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_intro_run_abstract : public ingame_abstract::state::intro_walk_state {
 public:
  static constexpr double SHOW_GAME_START_UI_TIME = 0.5;
  static constexpr double GAME_START_FADE_S = 1;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;

 protected:
  state_intro_run_abstract();

  // The text index of the bottom HUD's profile text while the mode runs (read when the
  // state is entered: the text indices are filled when the texts load).
  virtual std::uint32_t mode_text() const = 0;
  // Once the party has arrived and the start word is shown: true when a tutorial took
  // over.
  virtual bool start_tuto_after_intro(stage_dungeon_normal_abstract&) { return false; }
  // Whether the run (re)starts the expedition timer and shows the start word.
  virtual bool starts_expedition_timer() const { return true; }
  virtual bool shows_start_word() const { return true; }
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
