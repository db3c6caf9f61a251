/*
 * Holds what the stat gauges share: visibility, swapping the fill texture, returning to a stored
 * y, and teardown. Subclasses create the pictures and supply the ratio through set_info.
 */
#include "obj/unit/ui/gauge/stat_gauge_abstract.h"

#include "platform/display/fill_bar.h"
#include "platform/display/image.h"

namespace vesk::obj::unit::ui::gauge {

bool stat_gauge_abstract::set_info(double, double) { return false; }

bool stat_gauge_abstract::show() {
  set_visible(true);
  return true;
}

bool stat_gauge_abstract::hide() {
  set_visible(false);
  return true;
}

bool stat_gauge_abstract::set_normal() {
  // Without a gauge or this texture the current fill stays and the caller gets false.
  if (!gauge_ || !tex_normal_) return false;
  gauge_->set_texture(tex_normal_);
  return true;
}

bool stat_gauge_abstract::set_poison() {
  if (!gauge_ || !tex_poison_) return false;
  gauge_->set_texture(tex_poison_);
  return true;
}

bool stat_gauge_abstract::reset_y() {
  set_y(static_cast<float>(origin_y_));
  return true;
}

void stat_gauge_abstract::dispose() {
  // The two display objects are disposed, but the textures are only released, since the atlas
  // shares them.
  if (img_bg_) img_bg_->dispose();
  if (gauge_) gauge_->dispose();
  img_bg_.reset();
  gauge_.reset();
  tex_normal_.reset();
  tex_poison_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::ui::gauge
