/*
 * Binds an album page to a row in two steps: set_info only stores the page, and refresh then draws
 * its slots and reward text. A change to one album entry takes a shorter path, where
 * refresh_slot_have updates the slot group alone and check_all_have recolours the text. The row's
 * own parts are built in init and dropped in clear, so the methods in between test for missing
 * parts or a missing page first.
 */
#include "contents/equipment/ui/album/overview/list/item.h"

#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/album/equipment_album_slot_group.h"
#include "logic/ability/ability_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album::overview::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using page_ptr = std::shared_ptr<logic::equipment_album_data::equipment_album_data>;

void item::init() {
  auto* l = layer_.get();
  img_bg_ = kit::init_img(l, atlas_, "list_item", 0, 0);
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  img_line_ = kit::init_img(l, atlas_, "list_item_line", TEXT_X - 10, 6);
  texts::fit_placeholder(img_line_.get(), atlas_, 2, HEIGHT - 12);
  slots_ = equipment_album_slot_group::create(atlas_, [this] { return enable_click_list(); });
  slots_->set_position(12, static_cast<float>((HEIGHT - equipment_album_slot_group::SLOT) / 2));
  l->add_child(slots_);
  // The box spans the whole row height, so the "center" alignment puts the text mid-row. Its width
  // is 1126 - 590 - 12 = 524, which leaves 12 free at the right edge.
  txt_ability_ =
      kit::init_text(l, TEXT_X, 0, WIDTH - TEXT_X - 12, HEIGHT, 16, COLOR_INCOMPLETE, texts::font(), "left", "center");
  txt_ability_->set_touchable(false);
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null on another type instead of throwing. A refused value
  // leaves the earlier page bound.
  const auto* page = std::any_cast<page_ptr>(&in_data);
  if (!page || !*page) return false;
  page_ = *page;
  return true;
}

bool item::refresh() {
  if (!layer_ || !page_ || is_strong_auto_move()) return false;
  slots_->refresh(page_.get());
  kit::set_text(txt_ability_.get(), ::vesk::logic::ability::ability_manager::getInstance().str_ability_using_data(
                                        page_->ability_data(), -1));
  check_all_have();
  return true;
}

bool item::refresh_slot_have(int32_t in_equipment_index, int32_t in_lv) {
  if (!page_ || !slots_) return false;
  return slots_->refresh_have(in_equipment_index, in_lv, page_->reinforcement_lv());
}

void item::check_all_have() {
  if (!page_ || !txt_ability_) return;
  txt_ability_->set_color(logic::equipment_manager::getInstance().check_album_complete(page_.get()) ? COLOR_COMPLETE
                                                                                                    : COLOR_INCOMPLETE);
}

// The page goes too, so a later refresh returns false until set_info binds another.
bool item::clear() {
  img_bg_ = kit::clear_img(img_bg_, false);
  img_line_ = kit::clear_img(img_line_, false);
  slots_ = kit::clear_sprite(slots_);
  txt_ability_ = kit::clear_text(txt_ability_);
  page_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::equipment::ui::album::overview::list
