/*
 * Holds a single picture node, made once and given a new texture for each item, so switching
 * candidates creates no display objects.
 */
#include "contents/shop/ui/pick_shop/obj/equipment_ani.h"

#include "contents/equipment/api/equipment_screens.h"
#include "ui/common/pic/pic.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

std::shared_ptr<equipment_ani> equipment_ani::create() {
  auto out = platform::make_node<equipment_ani>();
  out->pic_ = vesk::ui::common::pic::pic::create();
  out->pic_->set_pic_width(SIZE);
  out->pic_->set_pic_height(SIZE);
  // The picture takes no touches itself.
  out->pic_->set_touchable(false);
  out->add_child(out->pic_);
  return out;
}

bool equipment_ani::set_info(int32_t in_equipment_index) {
  if (!pic_) return false;
  auto tex = ::vesk::contents::equipment::api::screens().get_pic_tex_using_equipment_index(in_equipment_index);
  // Checked before anything changes, so a missing texture leaves both the old picture and its
  // index in place.
  if (!tex) return false;
  equipment_index_ = in_equipment_index;
  return pic_->set_pic_using_texture(tex);
}

void equipment_ani::dispose() {
  if (is_disposed()) return;
  pic_ = platform::dispose(pic_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::obj
