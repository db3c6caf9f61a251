/*
 * Turns one grid entry into a picture button and a coloured name, and passes taps to the window
 * around it. set_info only stores the index; refresh looks up the record and draws it. click ends
 * in open_card, which hands the index to the window before running the join that reads it.
 */
#include "contents/equipment/ui/equipment_choice/list/item.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/cell_parts.h"
#include "contents/equipment/ui/equipment_choice/equipment_choice.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_choice::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double PIC = 80;
}

void item::init() {
  // The callback captures a plain this, so it is wrapped by the guard of alive_, a member that
  // lives as long as the cell.
  btn_pic_ = cell_parts::make_pic_btn(layer_.get(), WIDTH, PIC, alive_.guard([this] { (void)click(); }));
  if (btn_pic_) ::vesk::ui::popup::gpu::declare_join(*btn_pic_, cell_join());
  txt_name_ = cell_parts::make_name(layer_.get(), PIC + 10, WIDTH, 16, 0xFFFFFF);
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null for another type instead of throwing, so only an exact
  // item_info is accepted. An index of -1 is stored too, but refresh and click then refuse it.
  const auto* info = std::any_cast<item_info>(&in_data);
  if (!info) return false;
  equipment_index_ = info->equipment_index;
  return true;
}

bool item::refresh() {
  if (!layer_ || equipment_index_ < 0) return false;
  auto& manager = logic::equipment_manager::getInstance();
  const auto record = manager.get_data(equipment_index_);
  // Name and picture are looked up by the record's base index, not by the equipment index; the
  // colour comes from the record's own grade.
  const auto base = record ? manager.get_base_data(record->base_index()) : nullptr;
  if (!base) return false;
  cell_parts::set_pic(btn_pic_.get(), manager.get_pic_tex(record->base_index()), PIC);
  kit::set_text(txt_name_.get(), base->name());
  txt_name_->set_color(logic::equipment_manager::get_grade_color(record->grade()));
  return true;
}

bool item::click() {
  if (equipment_index_ < 0 || !enable_click_list()) return false;
  texts::play_click();
  return open_card();
}

bool item::open_card() {
  if (!sprite()) return false;
  // The search climbs from the row sprite through its parents and stops at the nearest choice
  // window. The index has to be stored before open_joined, or the join would pass on the record of
  // an earlier tap.
  for (auto* node = sprite()->parent(); node; node = node->parent()) {
    if (auto* window = dynamic_cast<equipment_choice*>(node)) {
      window->set_tapped_cell(equipment_index_);
      break;
    }
  }
  return ::vesk::ui::popup::gpu::open_joined(*sprite(), cell_join());
}

const char* item::cell_join() const { return equipment_choice::CELL_JOIN; }

bool item::clear() {
  btn_pic_ = kit::clear_btn(btn_pic_);
  txt_name_ = kit::clear_text(txt_name_);
  equipment_index_ = -1;
  return list_item::clear();
}

}  // namespace vesk::contents::equipment::ui::equipment_choice::list
