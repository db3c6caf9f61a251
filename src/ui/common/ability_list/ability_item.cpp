/*
 * Builds one row from a touch area, a slot, a check mark and a text, and keeps its look in step
 * with its selected state. create() makes the node before init() runs, because init() needs
 * shared_from_this(). A touch goes from the touch area through the listener to a "click" event and
 * stops there: the row does not select itself, so whoever receives the event has to call
 * set_selected().
 */
#include "ui/common/ability_list/ability_item.h"

#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::ability_list {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
// Side of the square slot and check. In a row 40 high they sit at y (40 - 30) / 2 = 5; the text
// starts at x 30 + 12 = 42 and gets the remaining 420 - 42 = 378.
constexpr double SLOT = 30;
}

std::shared_ptr<ability_item> ability_item::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                   int32_t in_ability_index, const std::string& in_text) {
  auto item = platform::make_node<ability_item>();
  item->ability_index_ = in_ability_index;
  item->init(in_atlas, in_text);
  return item;
}

void ability_item::init(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_text) {
  // An invisible area over the whole row takes the touches.
  img_touch_ = kit::init_img_using_texture(
      this, kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0), 0, 0, -1, true);
  if (img_touch_) img_touch_->set_alpha(0.01F);
  img_slot_ = texts::init_fitted(this, in_atlas, "slot_20", 0, (HEIGHT - SLOT) / 2, SLOT, SLOT);
  img_check_ = texts::init_fitted(this, in_atlas, "check", 0, (HEIGHT - SLOT) / 2, SLOT, SLOT);
  txt_ = kit::init_text(this, SLOT + 12, 0, WIDTH - SLOT - 12, HEIGHT, 18, COLOR_UNSELECTED, texts::font(), "left",
                        "center");
  kit::set_text(txt_.get(), in_text);
  // The listener and its touch test both use img_touch_, so the parts in front of it must let
  // touches through. A part that could not be made is skipped.
  for (auto* part :
       {static_cast<platform::display_object*>(img_slot_.get()),
        static_cast<platform::display_object*>(img_check_.get()), static_cast<platform::display_object*>(txt_.get())})
    if (part) part->set_touchable(false);
  // Brings a new row to its start state; without this the check mark just made would not be
  // hidden.
  set_selected(false);
  auto self = std::static_pointer_cast<ability_item>(shared_from_this());
  if (img_touch_)
    touch_listener_ =
        platform::listen(*img_touch_, platform::display_events::TOUCH,
                         platform::weak_call(self, [](ability_item& in_self, const platform::common_event& in_e) {
                           // Tested in addition to set_touchable(), so a touch that ends after the
                           // row became selected sends nothing.
                           if (!in_self.is_selected_ && kit::is_touch_end(in_e, in_self.img_touch_.get()))
                             (void)in_self.dispatch_event_with(EVENT_CLICK);
                         }));
}

void ability_item::set_selected(bool in_selected) {
  is_selected_ = in_selected;
  set_touchable(!in_selected);
  if (txt_) txt_->set_color(in_selected ? COLOR_SELECTED : COLOR_UNSELECTED);
  kit::set_visible(img_check_.get(), in_selected);
}

void ability_item::dispose() {
  if (is_disposed()) return;
  // The listener goes before the image it listens on.
  touch_listener_.reset();
  img_touch_ = kit::clear_img(img_touch_);
  img_slot_ = kit::clear_img(img_slot_);
  img_check_ = kit::clear_img(img_check_);
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::ability_list
