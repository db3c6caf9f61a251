#pragma once
// Intro run of the bolteron climb: the normal dungeons' intro run, the bottom HUD
// naming the dungeon and the level as "Lv.N/Lv.50". The expedition timer stays stopped
// for the climb, and the start word waits for the run.
#include <cstdint>

#include "stages/ingame_abstract/dungeon_normal/state/state_intro_run_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_intro_run : public ingame_abstract::dungeon_normal::state::state_intro_run_abstract {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;

 protected:
  std::uint32_t mode_text() const override;
  bool starts_expedition_timer() const override { return false; }
  bool shows_start_word() const override { return false; }
};

}  // namespace vesk::stages::dungeon_bolteron::state
