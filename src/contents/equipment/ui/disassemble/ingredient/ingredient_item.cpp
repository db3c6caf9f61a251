/*
 * Builds the slot picture and the count text once, then replaces the icon and rewrites the text on
 * each set_info, so that a row can refill the same slot. A picture is sized only if it could be
 * made.
 */
#include "contents/equipment/ui/disassemble/ingredient/ingredient_item.h"

#include <string>

#include "logic/services/ingredient_service.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::disassemble::ingredient {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
constexpr double ICON = 44;
}

ingredient_item::ingredient_item() {
  img_bg_ = kit::init_img_using_texture(this, vesk::logic::services::ingredients().get_slot_tex());
  if (img_bg_) {
    img_bg_->set_width(static_cast<float>(WIDTH));
    img_bg_->set_height(static_cast<float>(WIDTH));
  }
  // The text box is 76 wide and starts at -10, which puts its middle at 28, the middle of the 56
  // wide slot. It runs from 58 down to 80, the slot's HEIGHT.
  txt_count_ = kit::init_text(this, -10, WIDTH + 2, WIDTH + 20, 22, 18, 0xFFFFFF, texts::font(), "center", "center");
  if (txt_count_) txt_count_->set_outline(2, 0x000000);
}

bool ingredient_item::set_info(int32_t in_type, int32_t in_min, int32_t in_max) {
  type_ = in_type;
  // The old icon goes first; otherwise each refill would leave one more icon on the slot.
  img_icon_ = kit::clear_img(img_icon_);
  // A 44 wide icon in a 56 wide slot leaves a margin of 6 on each side.
  img_icon_ = kit::init_img_using_texture(this, vesk::logic::services::ingredients().get_tex(in_type),
                                          (WIDTH - ICON) / 2, (WIDTH - ICON) / 2);
  if (img_icon_) {
    img_icon_->set_width(static_cast<float>(ICON));
    img_icon_->set_height(static_cast<float>(ICON));
  }
  const std::string text =
      in_min == in_max ? std::to_string(in_max) : std::to_string(in_min) + "~" + std::to_string(in_max);
  kit::set_text(txt_count_.get(), text);
  return true;
}

void ingredient_item::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_);
  img_icon_ = kit::clear_img(img_icon_);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::disassemble::ingredient
