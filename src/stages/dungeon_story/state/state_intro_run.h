#pragma once
// Intro run of the main progression: the normal dungeons' intro run, the bottom HUD
// naming the story mode; an intro tutorial takes over once the party has arrived.
#include <cstdint>

#include "stages/ingame_abstract/dungeon_normal/state/state_intro_run_abstract.h"

namespace vesk::stages::dungeon_story::state {

class state_intro_run : public ingame_abstract::dungeon_normal::state::state_intro_run_abstract {
 protected:
  std::uint32_t mode_text() const override;
  bool start_tuto_after_intro(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) override;
};

}  // namespace vesk::stages::dungeon_story::state
