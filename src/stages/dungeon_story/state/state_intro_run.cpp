/*
 * Gives the shared intro run its mode text and lets a due intro tutorial step in before the run.
 */
#include "stages/dungeon_story/state/state_intro_run.h"

#include "logic/lang/lang_enum.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_story::state {

std::uint32_t state_intro_run::mode_text() const { return logic::lang::lang_enum::STORY_MODE_ING; }

bool state_intro_run::start_tuto_after_intro(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) {
  auto* c = in_stage.controller();
  // False, also without a controller, means no tutorial took over.
  if (!c || !c->check_tuto_start_intro()) return false;
  // The run state becomes the tutorial's follow-up, so the party's way continues there.
  enter_tuto(in_stage, dungeon_story_enum::STATE_RUN);
  return true;
}

}  // namespace vesk::stages::dungeon_story::state
