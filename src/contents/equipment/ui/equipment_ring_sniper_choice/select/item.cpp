/*
 * Fills one grid cell with a pet's picture and name and turns a tap into a selection request to
 * the owning list. The list passes an item_info to set_info, refresh draws it, and select moves
 * the highlight through set_selected. A pet index of -1 marks an empty cell, which neither draws
 * nor reacts to taps.
 */
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/item.h"

#include "contents/equipment/ui/cell_parts.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/list.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double PIC = 73;
}

void item::init() {
  btn_pic_ = cell_parts::make_pic_btn(layer_.get(), WIDTH, PIC, alive_.guard([this] { (void)click(); }));
  txt_name_ = cell_parts::make_name(layer_.get(), PIC + 8, WIDTH, 15, COLOR_NORMAL);
}

// Drops the highlight along with the old pet, so list::make has to mark the remembered pet again
// after filling. Data of another type leaves the cell as it was.
bool item::set_info(const std::any& in_data) {
  const auto* info = std::any_cast<item_info>(&in_data);
  if (!info) return false;
  pet_index_ = info->pet_index;
  is_selected_ = false;
  return true;
}

bool item::refresh() {
  if (!layer_ || pet_index_ < 0) return false;
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  cell_parts::set_pic(btn_pic_.get(), pets.get_pic_tex(pet_index_), PIC);
  kit::set_text(txt_name_.get(), pets.get_name(pet_index_));
  txt_name_->set_color(is_selected_ ? COLOR_SELECTED : COLOR_NORMAL);
  return true;
}

// The flag is kept even while there is no text, and refresh colours the name from it later.
void item::set_selected(bool in_v) {
  is_selected_ = in_v;
  if (txt_name_) txt_name_->set_color(in_v ? COLOR_SELECTED : COLOR_NORMAL);
}

bool item::click() {
  if (pet_index_ < 0 || !enable_click_list()) return false;
  auto* grid = dynamic_cast<list*>(owner_);
  return grid && grid->select(this);
}

bool item::clear() {
  btn_pic_ = kit::clear_btn(btn_pic_);
  txt_name_ = kit::clear_text(txt_name_);
  pet_index_ = -1;
  is_selected_ = false;
  return list_item::clear();
}

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select
