// The main progression dungeon's wave that cannot be built: the frame loop goes on in
// the wave state and the 30 s rebuild tries again, each failure traced.
#include <gtest/gtest.h>

#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/stage_dungeon_story.h"

namespace {

using vesk::stages::dungeon_story::dungeon_story_enum;

class story_wave_fault : public dungeon_battle_test::battle_stage_fixture {
 protected:
  story_wave_fault()
      : battle_stage_fixture(20, 0, [] { return vesk::stages::dungeon_story::stage_dungeon_story::create(); }) {}
};

TEST_F(story_wave_fault, a_wave_that_cannot_be_built_stays_in_the_wave_state_until_the_rebuild) {
  using e = dungeon_story_enum;
  expect_unbuildable_wave_waits_for_the_rebuild(e::STATE_RUN, e::STATE_MAKE_MONSTER, e::STATE_BATTLE);
}

}  // namespace
