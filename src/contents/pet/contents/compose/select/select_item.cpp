/*
 * Shows one slot as three layers: background, pet picture and a nearly invisible touch image on
 * top. pet_index_ alone decides whether the slot is filled, and the picture follows it through
 * set_info and reset. A finished tap on the touch image becomes "click", which the group handles.
 */
#include "contents/pet/contents/compose/select/select_item.h"

#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::compose::select {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<select_item> select_item::create(const std::shared_ptr<platform::texture>& in_bg) {
  auto out = platform::make_node<select_item>();
  out->build(in_bg);
  return out;
}

void select_item::build(const std::shared_ptr<platform::texture>& in_bg) {
  img_bg_ = kit::init_img_using_texture(
      this, in_bg ? in_bg : kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0x3A3F55));
  img_bg_->set_width(static_cast<float>(SIZE));
  img_bg_->set_height(static_cast<float>(SIZE));
  pic_ = ::vesk::ui::common::pic::pic_pet::create();
  pic_->set_pic_width(SIZE);
  pic_->set_pic_height(SIZE);
  pic_->set_touchable(false);
  pic_->hide_star();
  add_child(pic_);
  // Added last so that it lies over the other layers and takes the taps for the whole square.
  img_touch_ = kit::init_img_using_texture(this, kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0),
                                           0, 0, -1, true);
  img_touch_->set_alpha(0.01F);
  auto self = std::static_pointer_cast<select_item>(shared_from_this());
  touch_listener_ =
      platform::listen(*img_touch_, platform::display_events::TOUCH,
                       platform::weak_call(self, [](select_item& in_self, const platform::common_event& in_e) {
                         // Sent for an empty slot too, then with -1; the group does the filtering.
                         if (kit::is_touch_end(in_e, in_self.img_touch_.get()))
                           in_self.dispatch_event(platform::common_event(EVENT_CLICK, in_self.pet_index_));
                       }));
  // Needs pic_ to exist, and starts the slot empty with its picture hidden.
  reset();
}

// A negative index empties the slot, even one that held a card, and returns false.
bool select_item::set_info(int32_t in_pet_index) {
  if (in_pet_index < 0) {
    reset();
    return false;
  }
  // The slot counts as filled from here; the result of setting the picture is ignored, so true
  // doesn't mean that a picture was found.
  pet_index_ = in_pet_index;
  (void)pic_->set_pic_using_texture(::vesk::obj::pet::logic::pet_manager::getInstance().get_pic_tex(in_pet_index));
  // Repeated after the picture changes, so the slot shows no stars whatever the calls before it
  // did.
  pic_->hide_star();
  pic_->set_visible(true);
  return true;
}

void select_item::reset() {
  // Set ahead of the check, so the slot counts as empty even when it has no picture object.
  pet_index_ = -1;
  if (!pic_) return;
  (void)pic_->reset();
  pic_->set_visible(false);
}

void select_item::dispose() {
  if (is_disposed()) return;
  // Released before the touch image it listens to is cleared.
  touch_listener_ = {};
  img_touch_ = kit::clear_img(img_touch_, true);
  img_bg_ = kit::clear_img(img_bg_, false);
  if (pic_) pic_->dispose();
  pic_ = kit::clear_sprite(pic_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::compose::select
