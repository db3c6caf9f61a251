#include "stages/dungeon_bolteron/controller.h"

#include "platform/display/anim/juggler.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::dungeon_bolteron {

stage_dungeon_bolteron* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_bolteron*>(stage()); }

void controller::set_visible_ui(bool in_visible, bool in_during_game) {
  auto* s = stage();
  const auto& ui = s ? s->ui_scene_abstract() : nullptr;
  if (!ui || !in_during_game) {
    controller_dungeon_normal_abstract::set_visible_ui(in_visible, in_during_game);
    return;
  }
  // A fade still running would undo the switch when it ends: it stops here.
  platform::juggler::real_time().remove_tweens(ui);
  ui->set_visible(in_visible);
  if (in_visible) ui->set_alpha(1);
}

bool controller::is_review_due() const { return false; }

}  // namespace vesk::stages::dungeon_bolteron
