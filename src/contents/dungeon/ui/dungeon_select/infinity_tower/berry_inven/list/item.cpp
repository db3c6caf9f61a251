#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/list/item.h"

#include <string>

#include "logic/game/UserCurrency.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

void item::init() {
  txt_ = kit::init_text(layer_.get(), 56, 0, WIDTH - 70, HEIGHT, 18, 0xFFFFFF, texts::font(), "left", "center");
}

bool item::set_info(const std::any& in_data) {
  if (const auto* b = std::any_cast<berry>(&in_data)) data_ = *b;
  return true;
}

bool item::refresh() {
  if (!layer_ || is_strong_auto_move()) return false;
  img_icon_ = kit::clear_img(img_icon_, false);
  const std::string name = "berry_" + std::to_string(data_.first);
  auto tex = ::vesk::obj::reward::logic::reward_manager::getInstance().get_texture_berry(data_.first);
  img_icon_ =
      kit::init_img_using_texture(layer_.get(), tex ? tex : platform::placeholder::make_texture(name, 40, 40), 8, 4);
  img_icon_->set_width(40);
  img_icon_->set_height(40);
  kit::set_text(txt_.get(), "+" + ::vesk::logic::game::UserCurrency::thousandsSeperate(data_.second));
  return true;
}

bool item::clear() {
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_ = kit::clear_text(txt_);
  return list_item::clear();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list
