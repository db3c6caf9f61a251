/*
 * Assembles a slot's parts back to front, turns touches on it into events, and gives the slot
 * kinds the helpers that fill it. The state they share is inventory_index_: -1 stands for an empty
 * slot, and it decides which event a touch sends and whether a slot without a picture still shows
 * its face. The order of calls is build once, then for each refill the index first and the picture
 * after it, since set_item_texture reads the index.
 */
#include "contents/pet/contents/card/equipment/stat_obj_item.h"

#include "logic/services/equipment_service.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::equipment {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

// Needs a shared_ptr to own the slot already, because shared_from_this is used below. The two
// virtual init calls are also why this is not done in the constructor, where a slot kind's
// overrides would not be reached.
void stat_obj_item::build(const std::shared_ptr<platform::texture>& in_check) {
  // A clear area under the parts takes the taps of an empty slot, with or without the art.
  blank_ = kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0);
  img_hit_ = kit::init_img_using_texture(this, blank_, 0, 0, -1, true);
  img_hit_->set_alpha(0);
  img_bg_ = kit::init_img_using_texture(this, ::vesk::logic::services::equipment().get_pic_bg_tex());
  texts::fit_placeholder(img_bg_.get(), nullptr, SIZE, SIZE);
  init_img_type();
  // Made with a blank face so that it keeps its place between the silhouette and the
  // symbol; it shows only while the slot holds an item.
  img_item_ = kit::init_img_using_texture(this, blank_, 0, 0, -1, true);
  img_item_->set_visible(false);
  init_pic_symbol();
  txt_reinforcement_ = kit::init_text(this, 4, SIZE - 24, SIZE - 8, 22, 16, 0xFFFFFF, texts::font(), "right", "center");
  txt_reinforcement_->set_outline(1.5F, 0x000000);
  txt_reinforcement_->set_visible(false);
  if (in_check) img_check_ = kit::init_img_using_texture(this, in_check);
  // Held weakly because the slot owns the listener; a strong pointer here would make the slot keep
  // itself alive.
  std::weak_ptr<stat_obj_item> weak = std::static_pointer_cast<stat_obj_item>(shared_from_this());
  touch_listener_ =
      platform::listen(*this, platform::display_events::TOUCH, [weak](const platform::common_event& in_e) {
        auto self = weak.lock();
        if (!self || !self->img_item_) return;
        // An empty slot tests the touch against its whole area, a filled one against the item
        // picture.
        if (self->inventory_index_ == -1) {
          if (kit::is_touch_end(in_e, self.get())) (void)self->dispatch_event_with(EVENT_CLICK_EMPTY, self);
          return;
        }
        if (!kit::is_touch_end(in_e, self->img_item_.get())) return;
        (void)self->dispatch_event_with(EVENT_CLICK, self);
      });
  (void)unselect();
}

bool stat_obj_item::unselect() {
  kit::set_visible(img_check_.get(), false);
  return true;
}

bool stat_obj_item::refresh(int32_t, int32_t) { return false; }

void stat_obj_item::reset() {
  // Cleared before the picture: with an old index of 7 still set, the null texture below would
  // leave the blank face visible.
  inventory_index_ = -1;
  set_item_texture(nullptr);
  kit::set_visible(img_type_.get(), true);
  kit::set_visible(txt_reinforcement_.get(), false);
}

void stat_obj_item::set_reinforcement(int32_t in_lv) {
  // Level 0 and below hide the text, and level 1 is the first one written.
  if (in_lv < 1) {
    kit::set_visible(txt_reinforcement_.get(), false);
    return;
  }
  kit::set_text(txt_reinforcement_.get(),
                ::vesk::obj::unit::stat::stat_manager::getInstance().str_reinforcement(in_lv));
  kit::set_visible(txt_reinforcement_.get(), true);
}

void stat_obj_item::set_item_texture(const std::shared_ptr<platform::texture>& in_texture) {
  if (!img_item_) return;
  // Without its picture a held item keeps the blank face, so the slot still takes taps.
  img_item_->set_texture(in_texture ? in_texture : blank_);
  texts::fit_placeholder(img_item_.get(), nullptr, SIZE, SIZE);
  // With index 5 and no texture the blank face shows; with index -1 and no texture the picture is
  // hidden.
  img_item_->set_visible(in_texture != nullptr || inventory_index_ != -1);
}

void stat_obj_item::dispose() {
  if (is_disposed()) return;
  // Dropped first so that no touch reaches the slot while its parts are being cleared.
  touch_listener_.reset();
  for (auto* img : {&img_hit_, &img_bg_, &img_type_, &img_item_, &img_symbol_, &img_check_})
    *img = kit::clear_img(*img, false);
  txt_reinforcement_ = kit::clear_text(txt_reinforcement_);
  blank_.reset();
  inventory_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::card::equipment
