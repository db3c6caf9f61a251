/*
 * Holds one reusable colour flash and a list of overlays that come and go. alpha_ani() restarts
 * the flash, whereas each make() adds a new overlay, so several can run side by side. An overlay
 * reports back through remove_item() when its animation ends.
 */
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect.h"

#include <algorithm>

#include "obj/effect/ui/skill_bg_effect/img_alpha_ani.h"
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect_data.h"
#include "platform/core/dispose_list.h"

namespace vesk::obj::effect::ui::skill_bg_effect {

std::shared_ptr<skill_bg_effect> skill_bg_effect::create() {
  auto e = platform::make_node<skill_bg_effect>();
  e->init();
  return e;
}

skill_bg_effect::skill_bg_effect() { set_touchable(false); }

void skill_bg_effect::init() {
  // Added before any overlay, so the flash is the first child.
  flash_ = img_alpha_ani::create();
  add_child(flash_);
  flash_->hide();
}

bool skill_bg_effect::alpha_ani(uint32_t in_color, double in_appear, double in_idle, double in_disappear) {
  return flash_ && flash_->show(in_color, in_appear, in_idle, in_disappear);
}

bool skill_bg_effect::make(const std::string& in_filename, const std::string& in_armature_name,
                           const position* in_position) {
  if (!in_position || is_disposed()) return false;
  // The overlay receives this object as its owner, which requires a live shared pointer; a
  // disposed background is refused above.
  auto item = skill_bg_effect_data::create(in_filename, in_armature_name,
                                           std::static_pointer_cast<skill_bg_effect>(shared_from_this()));
  item->set_position(static_cast<float>(in_position->x), static_cast<float>(in_position->y));
  add_child(item);
  item_vec_.push_back(std::move(item));
  return true;
}

bool skill_bg_effect::remove_item(const std::shared_ptr<skill_bg_effect_data>& in_item) {
  if (!in_item || item_vec_.empty()) return false;
  return platform::dispose_item(item_vec_, in_item);
}

void skill_bg_effect::dispose() {
  // An overlay's dispose() does not call remove_item(), so the list is not changed from there
  // while it is being emptied.
  platform::dispose_all(item_vec_);
  if (flash_) {
    flash_->dispose();
    flash_.reset();
  }
  display_object_container::dispose();
}

}  // namespace vesk::obj::effect::ui::skill_bg_effect
