/*
 * Extends the choice grid's cell with a grade line and its own tap action. Drawing starts with the
 * base class refresh, after which the name is replaced and the grade written. A tap passes its
 * record to the enclosing catalogue window before opening the join that reads it.
 */
#include "contents/equipment/ui/album_debug/list/item.h"

#include "conf.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/album_debug/equipment_album_debug.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album_debug::list {

using kit = ::vesk::ui::util::gpu::util;
namespace eq = ::vesk::contents::equipment::logic;

void item::init() {
  // The base cell is built first, so the grade text is added after its parts.
  equipment_choice::list::item::init();
  txt_grade_ = kit::init_text(layer_.get(), 0, CELL_HEIGHT - 24, WIDTH, 20, 14, 0xFFFFFF,
                              ::vesk::ui::popups::popups_util::font(), "center", "center");
  txt_grade_->set_touchable(false);
}

bool item::refresh() {
  // When the base cell refuses, both texts stay as they were.
  if (!equipment_choice::list::item::refresh()) return false;
  auto& manager = eq::equipment_manager::getInstance();
  const auto record = manager.get_data(equipment_index());
  const auto base = manager.get_base_data(record->base_index());
  // This overwrites the name set for the choice grid with one that also takes the unit type and
  // the equipment index.
  kit::set_text(txt_name().get(), manager.str_name(base->name(), record->unit_type(), equipment_index()));
  kit::set_text(txt_grade_.get(), manager.str_grade(record->grade(), true));
  return true;
}

bool item::click() {
  const int32_t index = equipment_index();
  // A cell with no record or a list that takes no clicks right now ends the tap before anything is
  // added or shown.
  if (index < 0 || !enable_click_list()) return false;
  if (conf::is_test()) {
    // A full inventory or a unique record already held adds nothing, silently.
    if (const auto record = eq::equipment_manager::getInstance().get_data(index))
      (void)eq::info::equipment_info_manager::getInstance().add_item_using_data(record.get(), true, false);
  }
  (void)eq::equipment_manager::getInstance().dispatch_show_overview(index);
  // The record's popup, no item held, through the catalogue's join.
  if (!sprite()) return true;
  // The cell has no direct link to its window, so it climbs the display tree to the nearest one.
  // This must come before open_joined, because the join's argument and its condition both read the
  // stored record.
  for (auto* node = sprite()->parent(); node; node = node->parent()) {
    if (auto* window = dynamic_cast<equipment_album_debug*>(node)) {
      window->set_tapped_cell(index);
      break;
    }
  }
  (void)::vesk::ui::popup::gpu::open_joined(*sprite(), cell_join());
  return true;
}

const char* item::cell_join() const { return equipment_album_debug::CELL_JOIN; }

// The cell's own text is cleared first, then the base class clears the rest.
bool item::clear() {
  txt_grade_ = kit::clear_text(txt_grade_);
  return equipment_choice::list::item::clear();
}

}  // namespace vesk::contents::equipment::ui::album_debug::list
