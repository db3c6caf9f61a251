#include "stages/dungeon_bolteron/state/state_run.h"

#include "stages/dungeon_bolteron/state/bolteron_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"
#include "stages/ingame_abstract/scene/ui_scene.h"

namespace vesk::stages::dungeon_bolteron::state {

void state_run::enter(common_lib::state::state_owner* in_owner) {
  state_run_abstract::enter(in_owner);
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  (void)stage->controller()->set_fps(FPS_RUN);
  // Every run names the giant and the level: after the entry, a lost level and a clear.
  if (auto* ui = stage->ui_scene(); ui && ui->game_start()) (void)ui->game_start()->show(GAME_START_FADE_S);
}

}  // namespace vesk::stages::dungeon_bolteron::state
