#pragma once
// The brain of the main progression dungeon: one state object per number 0 to 18 of
// dungeon_story_enum, made once and reused on every entry, and the run data of stage 20.
#include <memory>

#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/ingame_abstract/dungeon_normal/brain_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_story {

class brain : public ingame_abstract::kind_brain<dungeon_story_enum, game_data,
                                                 ingame_abstract::dungeon_normal::brain_dungeon_normal_abstract> {
 public:
  explicit brain(common_lib::state::state_owner* in_owner) : kind_brain(in_owner) { construct(); }

  bool is_tuto_mode() const override;
  bool is_origin_speed_mode() const override { return is_idle_mode() || is_tuto_mode(); }

  // Parks the brain in the tutorial state, which enters in_next_state when the
  // tutorial ends.
  bool set_tuto_state(int in_next_state);
  // The tutorial's formation walk, then in_next_state when the tutorial ends.
  bool set_tuto_reset_formation_state(int in_next_state);

 protected:
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_story
