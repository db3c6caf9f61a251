/*
 * Holds the parts and the look that slots of different kinds share. A derived slot calls
 * build_slot once after construction, then show_need and reset as often as needed, and answers
 * touches in on_touch. The filter is the only record of the grey state: is_grey just asks whether
 * one is set.
 */
#include "contents/equipment/ui/reinforcement/ingredient/need_slot.h"

#include <string>
#include <utility>

#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "logic/util/util_image.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reinforcement::ingredient {

namespace {
using kit = ::vesk::ui::util::gpu::util;
}

void need_slot::build_slot(double in_size, const std::shared_ptr<platform::texture>& in_icon, double in_icon_x,
                           double in_icon_y, double in_count_y) {
  img_bg_ = ingredient_item::init_slot_frame(this, in_size);
  img_icon_ = kit::init_img_using_texture(this, in_icon, in_icon_x, in_icon_y);
  img_icon_->set_visible(false);
  txt_count_ = ingredient_item::init_count(this, in_size, in_count_y);
  // Made once and kept, so show_need only attaches or detaches it.
  grey_ = ::vesk::logic::util::util_image::make_gray_filter_gpu();
  // The callback holds a bare this, so the handle must not outlive the slot; dispose drops it
  // first.
  touch_listener_ = platform::listen(*this, platform::display_events::TOUCH,
                                     [this](const platform::common_event& in_event) { on_touch(in_event); });
}

void need_slot::show_need(std::shared_ptr<platform::texture> in_icon, double in_icon_size, int32_t in_have,
                          int32_t in_need) {
  // A null icon keeps the texture already set; the size is applied either way.
  if (in_icon) img_icon_->set_texture(std::move(in_icon));
  img_icon_->set_width(static_cast<float>(in_icon_size));
  img_icon_->set_height(static_cast<float>(in_icon_size));
  img_icon_->set_visible(true);
  kit::set_text(txt_count_.get(), std::to_string(in_need));
  txt_count_->set_visible(true);
  // Owning exactly the need is enough: 4 of 5 is greyed, 5 of 5 is not.
  set_filter(in_have < in_need ? grey_ : nullptr);
}

// Text and texture stay behind the hidden fields until the next show_need replaces them.
bool need_slot::reset() {
  img_icon_->set_visible(false);
  txt_count_->set_visible(false);
  set_filter(nullptr);
  return true;
}

void need_slot::dispose() {
  if (is_disposed()) return;
  touch_listener_.reset();
  set_filter(nullptr);
  grey_.reset();
  img_bg_ = kit::clear_img(img_bg_, false);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::reinforcement::ingredient
