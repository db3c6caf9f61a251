/*
 * Builds the picture and its path once in init, then flies it anew for each record. Every update
 * passes through the shared wait and flight, and the call that arrives sends both events.
 */
#include "obj/bullet/ui/item/bullet_img.h"

#include "common_lib/image/image_manager.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"

namespace vesk::obj::bullet::ui::item {

bool bullet_img::init() {
  row_ = logic::bullet_manager::getInstance().get_data(bullet_type_);
  if (!row_) return false;
  const std::string name = TEXTURE_PREFIX + row_->filename();
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, name);
  if (!tex) {
    platform::placeholder::report_missing("texture", name);
    tex = platform::placeholder::make_texture(name, 24, 24);
  }
  img_ = platform::image::create(tex);
  // The pivot at the centre makes the picture turn about its middle and puts that middle on the
  // flight path.
  img_->set_pivot(static_cast<float>(tex->width() * 0.5), static_cast<float>(tex->height() * 0.5));
  add_child(img_);
  init_move(*row_);
  return aim(img_.get());
}

bool bullet_img::set_data(logic::data::bullet_obj_ptr in_data) {
  if (!bullet_abstract::set_data(std::move(in_data))) return false;
  // Must come before aim: it clears the destination that aim fills in, and makes the reused
  // projectile wait out the new record's delay.
  reset_flight();
  return aim(img_.get());
}

bool bullet_img::update(double in_elapsed) {
  if (!advance_flight(in_elapsed)) return false;
  dispatch_hurt();
  // Sent last, because the list pools the projectile on completion.
  dispatch_complete();
  return true;
}

bool bullet_img::reset() {
  reset_flight();
  return bullet_abstract::reset();
}

void bullet_img::dispose() {
  if (img_) img_->remove_from_parent(true);
  img_.reset();
  bullet_abstract::dispose();
}

}  // namespace vesk::obj::bullet::ui::item
