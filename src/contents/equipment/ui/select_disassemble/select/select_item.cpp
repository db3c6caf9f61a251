/*
 * One check box of the bulk selectors: a caption, a box and a tick image over a button that spans
 * the whole row. The tick image's visibility is itself the checked state, so there is no separate
 * flag to keep in step. A tap flips it and then dispatches a click event, while set_select()
 * changes it silently.
 */
#include "contents/equipment/ui/select_disassemble/select/select_item.h"

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::select_disassemble::select {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
constexpr double BOX = 24;
}

std::shared_ptr<select_item> select_item::create(int32_t in_type, const std::string& in_caption,
                                                 const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 double in_width) {
  // Building is a separate step after make_node, because weak_from_this() yields nothing useful
  // until a shared pointer owns the object.
  auto item = platform::make_node<select_item>(in_type);
  item->build(in_caption, in_atlas, in_width);
  return item;
}

void select_item::build(const std::string& in_caption, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                        double in_width) {
  // The whole row is the hit area.
  std::weak_ptr<display_object> weak = weak_from_this();
  auto face = texts::common_texture("bg_white");
  // A plain white texture stands in when the common one is not found, so the row can still be
  // tapped.
  if (!face) face = kit::solid_texture(static_cast<int>(in_width), static_cast<int>(HEIGHT), 0xFFFFFF);
  btn_ = kit::init_btn_using_texture(
      this, face, nullptr,
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<select_item>(weak.lock());
        if (self && !self->is_disposed()) self->on_trigger();
      },
      0, 0);
  if (btn_) {
    // Stretches whichever face was found to the row's full size, as the common texture need not
    // match it.
    btn_->set_width(static_cast<float>(in_width));
    btn_->set_height(static_cast<float>(HEIGHT));
    // Nearly transparent, so the face serves as a touch area and does not cover what lies behind
    // the row.
    btn_->set_alpha(0.01f);
  }
  // The caption ends short of the box: in a row 110 wide it runs from 4 to 80, and the box from 82
  // to 106.
  txt_caption_ = kit::init_text(this, 4, 0, in_width - BOX - 10, HEIGHT, 17, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_caption_.get(), in_caption);
  if (in_atlas) {
    img_box_ = kit::init_img(this, in_atlas, "slot_20", in_width - BOX - 4, (HEIGHT - BOX) / 2);
    texts::fit_placeholder(img_box_.get(), in_atlas, BOX, BOX);
    img_check_ = kit::init_img(this, in_atlas, "check", in_width - BOX - 4, (HEIGHT - BOX) / 2);
    texts::fit_placeholder(img_check_.get(), in_atlas, BOX, BOX);
    if (img_check_) img_check_->set_visible(false);
  }
  // The caption and both images lie over the button, so they are made untouchable to let taps on
  // them reach it.
  if (img_box_) img_box_->set_touchable(false);
  if (img_check_) img_check_->set_touchable(false);
  if (txt_caption_) txt_caption_->set_touchable(false);
}

// Without an atlas there is no tick image, so the item counts as unchecked and set_select() has no
// effect.
bool select_item::select() const { return img_check_ && img_check_->visible(); }

void select_item::set_select(bool in_value) {
  if (img_check_) img_check_->set_visible(in_value);
}

void select_item::on_trigger() {
  if (!img_check_) return;
  set_select(!select());
  // Sent after the flip, so the event carries the new state. Nothing is sent when the item has no
  // tick image, since there is then no state to change.
  dispatch_event_with(EVENT_CLICK, select_click{type_, select()});
}

void select_item::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_caption_ = kit::clear_text(txt_caption_);
  img_box_ = kit::clear_img(img_box_);
  img_check_ = kit::clear_img(img_check_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::select_disassemble::select
