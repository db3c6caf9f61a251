/*
 * Builds a unit's touch-free decoration scene and manages its one optional stone, with stone_
 * being both the handle and the "already made" mark.
 */
#include "obj/unit/deco/deco_scene.h"

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::unit::deco {

using deco_util = ::vesk::ui::util::skeleton::util;

std::shared_ptr<deco_scene> deco_scene::create() {
  std::shared_ptr<deco_scene> s(new deco_scene());
  s->set_touchable(false);
  return s;
}

bool deco_scene::init_stone() {
  if (stone_) return false;
  stone_ = deco_util::init_deco(this, STONE_FILE, STONE_ARMATURE, STONE_X, STONE_Y, false);
  // False can also mean creation failed; stone_ is then null, so a later call tries again.
  return stone_ != nullptr;
}

bool deco_scene::clear_stone() {
  if (!stone_) return false;
  stone_ = deco_util::clear_deco(stone_, true);
  return true;
}

void deco_scene::dispose() {
  clear_stone();
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::deco
