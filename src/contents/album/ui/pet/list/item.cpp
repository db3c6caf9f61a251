/*
 * Draws a grid cell as a solid block with a name over it. The index and the text field may arrive
 * in either order: set_info keeps the index and writes the name if the field exists, and init
 * writes it if the index is already known.
 */
#include "contents/album/ui/pet/list/item.h"

#include "obj/pet/logic/pet_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::album::ui::pet::list {

using kit = ::vesk::ui::util::gpu::util;

void item::init() {
  auto* l = layer_.get();
  img_bg_ =
      kit::init_img_using_texture(l, kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x3A3F55));
  txt_name_ = kit::init_text(l, 4, 4, WIDTH - 8, HEIGHT - 8, 15, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(),
                             "center", "center");
  // The text covers nearly the whole cell, so it must not take the touches itself.
  txt_name_->set_touchable(false);
  if (pet_index_ >= 0) kit::set_text(txt_name_.get(), obj::pet::logic::pet_manager::getInstance().get_name(pet_index_));
}

bool item::set_info(const std::any& in_data) {
  // A value of another type is refused, and the earlier index and name stay.
  const auto* info = std::any_cast<item_info>(&in_data);
  if (!info) return false;
  pet_index_ = info->pet_index;
  if (txt_name_) kit::set_text(txt_name_.get(), obj::pet::logic::pet_manager::getInstance().get_name(pet_index_));
  return true;
}

bool item::clear() {
  img_bg_ = kit::clear_img(img_bg_, true);
  txt_name_ = kit::clear_text(txt_name_);
  return list_item::clear();
}

}  // namespace vesk::contents::album::ui::pet::list
