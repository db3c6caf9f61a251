/*
 * Runs the shared intro run's enter, then writes the level text and sets the running animation
 * rate.
 */
#include "stages/dungeon_bolteron/state/state_intro_run.h"

#include "logic/lang/lang_enum.h"
#include "stages/dungeon_bolteron/controller.h"
#include "stages/dungeon_bolteron/state/bolteron_state_util.h"

namespace vesk::stages::dungeon_bolteron::state {

void state_intro_run::enter(common_lib::state::state_owner* in_owner) {
  state_intro_run_abstract::enter(in_owner);
  auto* stage = stage_of(in_owner);
  // The rate is set after the base enter, so 36 is the last value written here. Without the
  // climb's controller both steps are skipped.
  if (auto* c = stage ? dynamic_cast<dungeon_bolteron::controller*>(stage->controller()) : nullptr) {
    (void)c->set_stage_text();
    (void)c->set_fps(FPS_RUN);
  }
}

std::uint32_t state_intro_run::mode_text() const { return logic::lang::lang_enum::DUNGEON_BOLTERON; }

}  // namespace vesk::stages::dungeon_bolteron::state
