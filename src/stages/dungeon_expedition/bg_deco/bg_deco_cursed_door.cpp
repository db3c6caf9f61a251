#include "stages/dungeon_expedition/bg_deco/bg_deco_cursed_door.h"

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::stages::dungeon_expedition::bg_deco {

namespace {
constexpr double LIGHT_X = 0;
constexpr double LIGHT_Y = 8;
}  // namespace

void bg_deco_cursed_door::init() {
  if (!light_) light_ = ui::util::skeleton::util::init_deco(this, FILE_NAME, ARMATURE, LIGHT_X, LIGHT_Y, false);
  (void)load_complete();
}

void bg_deco_cursed_door::dispose() {
  if (is_disposed()) return;
  if (light_) light_->dispose();
  light_.reset();
  bg_deco_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_expedition::bg_deco
