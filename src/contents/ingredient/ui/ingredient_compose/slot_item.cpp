/*
 * Shows one type's picture with its owned count and reports a finished tap as a click carrying the
 * type. build makes the frame and the count field once, then calls refresh, which can be repeated
 * to bring the count up to date. The frame alone takes touches: the picture and the count lie over
 * it and are made untouchable, so that they do not catch its taps.
 */
#include "contents/ingredient/ui/ingredient_compose/slot_item.h"

#include <string>

#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ingredient/logic/ingredient_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::ingredient_compose {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<slot_item> slot_item::create(int32_t in_type,
                                             const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<slot_item>(in_type);
  out->build(in_atlas);
  return out;
}

slot_item::~slot_item() = default;

void slot_item::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_frame_ = kit::init_img(this, in_atlas, "slot_black");
  texts::fit_placeholder(img_frame_.get(), in_atlas, SIZE, SIZE);
  // The count sits in the lower right corner, from y 36 to 54, with its right edge 3 px inside the
  // slot.
  txt_count_ = kit::init_text(this, 0, SIZE - 20, SIZE - 3, 18, 14, 0xFFFFFF, texts::font(), "right", "center");
  txt_count_->set_touchable(false);
  if (img_frame_) {
    img_frame_->set_touchable(true);
    // The type is sent as an int32_t, the payload type slot_group asks the event for.
    touch_ = platform::listen(*img_frame_, platform::display_events::TOUCH, [this](const platform::common_event& e) {
      if (kit::is_touch_end(e, img_frame_.get())) dispatch_event_with(EVENT_CLICK, type_);
    });
  }
  (void)refresh();
}

bool slot_item::refresh() {
  // A slot's type never changes, so the picture is made once and kept. If there was no texture
  // yet, the next refresh tries again.
  if (!img_pic_) {
    if (auto tex = logic::ingredient_manager::getInstance().get_tex(type_)) {
      img_pic_ = kit::init_img_using_texture(this, tex, 0, 0, 1);
      img_pic_->set_width(SIZE);
      img_pic_->set_height(SIZE);
      img_pic_->set_touchable(false);
    }
  }
  kit::set_text(txt_count_.get(), texts::thousands(logic::ingredient_info_manager::getInstance().get_count(type_)));
  return true;
}

void slot_item::dispose() {
  if (is_disposed()) return;
  // The touch callback uses this and img_frame_, so it is dropped before the frame is cleared.
  touch_.reset();
  img_frame_ = kit::clear_img(img_frame_, false);
  img_pic_ = kit::clear_img(img_pic_, false);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
