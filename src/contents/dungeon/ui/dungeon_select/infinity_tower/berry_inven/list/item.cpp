/*
 * Paints one stored berry as a row and turns a finished touch into an open window. The row works
 * from its own copy of the entry: set_info fills it, and refresh draws the icon and number from
 * it, so a new entry shows only after both have run in that order. A tap leaves the entry's index
 * with the enclosing berry_inven before the join is run, since the join reads it from there.
 */
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/list/item.h"

#include <string>

#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/berry_inven.h"
#include "logic/game/UserCurrency.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

void item::init() {
  // The whole row takes the touch, drawn under the icon and the text.
  img_touch_ = kit::init_img_using_texture(
      layer_.get(), kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x20283A));
  img_touch_->set_touchable(true);
  img_touch_->set_alpha(0);
  ::vesk::ui::popup::gpu::declare_join(*img_touch_, JOIN);
  touch_ = platform::listen(*img_touch_, platform::display_events::TOUCH,
                            alive_.guard([this](const platform::common_event& in_event) {
                              if (kit::is_touch_end(in_event, img_touch_.get())) (void)on_touch();
                            }));
  txt_ = kit::init_text(layer_.get(), 56, 0, WIDTH - 70, HEIGHT, 18, 0xFFFFFF, texts::font(), "left", "center");
  txt_->set_touchable(false);
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast yields null for another type instead of throwing, so the row then
  // keeps its former berry and still returns true.
  if (const auto* b = std::any_cast<berry>(&in_data)) data_ = *b;
  return true;
}

bool item::refresh() {
  if (!layer_ || is_strong_auto_move()) return false;
  // A row can be refreshed repeatedly, and each pass makes a new icon, so the old one has to go
  // first or they would pile up.
  img_icon_ = kit::clear_img(img_icon_, false);
  const std::string name = "berry_" + std::to_string(data_.type);
  auto tex = ::vesk::obj::reward::logic::reward_manager::getInstance().get_texture_berry(data_.type);
  img_icon_ =
      kit::init_img_using_texture(layer_.get(), tex ? tex : platform::placeholder::make_texture(name, 40, 40), 8, 4);
  // The icon lets touches through to the row's box. Its forced size fits any texture: 4 + 40
  // leaves 4 below in the 48-high row, and 8 + 40 ends before the text at 56.
  img_icon_->set_touchable(false);
  img_icon_->set_width(40);
  img_icon_->set_height(40);
  kit::set_text(txt_.get(), "+" + ::vesk::logic::game::UserCurrency::thousandsSeperate(data_.value));
  return true;
}

bool item::on_touch() {
  if (data_.index < 0 || !enable_click_list()) return false;
  texts::play_click();
  // The inventory keeps the berry tapped, which the window's join gives the brief.
  if (!sprite()) return false;
  // Walks up the display tree to the nearest box. If none is found, no index is stored but the
  // join still runs.
  for (auto* node = sprite()->parent(); node; node = node->parent()) {
    if (auto* inven = dynamic_cast<infinity_tower::berry_inven::berry_inven*>(node)) {
      inven->set_tapped_berry(data_.index);
      break;
    }
  }
  return ::vesk::ui::popup::gpu::open_joined(*sprite(), JOIN);
}

bool item::clear() {
  touch_.reset();
  img_touch_ = kit::clear_img(img_touch_, false);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_ = kit::clear_text(txt_);
  return list_item::clear();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list
