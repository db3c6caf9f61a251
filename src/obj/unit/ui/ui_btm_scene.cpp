/*
 * Holds a unit's magic circle, made on the first request to show it and reused afterwards. A
 * failed creation leaves the pointer empty, so the next show tries again.
 */
#include "obj/unit/ui/ui_btm_scene.h"

#include "obj/unit/deco/deco_parts.h"

namespace vesk::obj::unit::ui {

std::shared_ptr<ui_btm_scene> ui_btm_scene::create() {
  std::shared_ptr<ui_btm_scene> s(new ui_btm_scene());
  s->set_touchable(false);
  return s;
}

bool ui_btm_scene::init_magic_circle(double in_unit_width) {
  if (magic_circle_) return false;
  // The effect kind draws the circle; without it the unit goes without one.
  magic_circle_ = deco::deco_parts::make_magic_circle(in_unit_width);
  if (!magic_circle_) return false;
  // Index 0 puts the circle behind any other children.
  add_child_at(magic_circle_, 0);
  return true;
}

bool ui_btm_scene::magic_circle_show(double in_unit_width) {
  // The width matters only while no circle exists; later calls keep the first size.
  if (!magic_circle_ && !init_magic_circle(in_unit_width)) return false;
  return magic_circle_->show();
}

bool ui_btm_scene::magic_circle_hide() { return magic_circle_ && magic_circle_->hide(); }

void ui_btm_scene::dispose() {
  if (magic_circle_) magic_circle_->dispose();
  magic_circle_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::ui
