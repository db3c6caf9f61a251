/*
 * Turns the party to the left and runs it off the screen, then changes to the result state. There
 * is no time limit: the end depends on the units' positions alone, while the background keeps
 * updating.
 */
#include "stages/dungeon_story/state/state_stage_clear_move_back.h"

#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_story::state {

namespace {
constexpr double OFF_SCREEN_MARGIN = 50;
}  // namespace

void state_stage_clear_move_back::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (auto cs = stage ? stage->character_scene() : nullptr; cs && cs->my_team())
    cs->my_team()->set_dir(obj::unit::unit_enum::DIR_LEFT);
}

void state_stage_clear_move_back::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b) return;
  stage->update_bg(in_elapsed);
  stage->update_bg_effect(in_elapsed);
  // True means that units are still on their way. The step is negative, hence leftward, and the
  // limit lies 50 beyond the left edge at 0.
  if (move_my_side_off(-dungeon_story_enum::RUN_VEL * in_elapsed, -OFF_SCREEN_MARGIN)) return;
  b->change_state(dungeon_story_enum::STATE_RESULT);
}

void state_stage_clear_move_back::exit(common_lib::state::state_owner* in_owner) {
  // Done on exit, so skill objects are reset however this state is left.
  if (auto* stage = stage_of(in_owner); stage && stage->controller()) stage->controller()->reset_skill_obj();
}

}  // namespace vesk::stages::dungeon_story::state
