/*
 * Fills a scrolling list with one row for each recipe index of the table that is not negative.
 * make collects the indices and hands them to fill; a row keeps just its index and looks up name,
 * grade and ownership in refresh, so it can be redrawn later without new data. A picked row's
 * index goes out through game_manager, where the management panel listens for it.
 */
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_list.h"

#include <vector>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "contents/equipment/logic/deck_data/local_data.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage::deck_inventory {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

void deck_row::init() {
  auto* l = layer_.get();
  add_face(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
  add_cover(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0.3f);
  // The name spans 12 to 422 (560 - 150 = 410 wide) and the state 424 to 548, so the boxes do not
  // overlap and 12 stays free at both ends.
  txt_name_ = kit::init_text(l, 12, 0, WIDTH - 150, HEIGHT, 17, 0xFFFFFF, texts::font(), "left", "center");
  txt_state_ = kit::init_text(l, WIDTH - 136, 0, 124, HEIGHT, 15, COLOR_NOT_OWNED, texts::font(), "right", "center");
  // The texts lie over the row's face and must not take the taps meant for the row.
  for (auto* t : {txt_name_.get(), txt_state_.get()})
    if (t) t->set_touchable(false);
  (void)refresh();
}

bool deck_row::set_info(const std::any& in_data) { return take_index(in_data, deck_index_); }

bool deck_row::refresh() {
  if (!layer_) return false;
  auto& facade = logic::equipment_manager::getInstance();
  const auto recipe = logic::deck_data::local_data::getInstance().get_data_using_index(deck_index_);
  // An index without a recipe, such as the initial -1, gives no record either: the name is then
  // empty and white.
  const auto record = recipe ? facade.get_data(recipe->equipment_index()) : nullptr;
  if (txt_name_) {
    kit::set_text(txt_name_.get(), recipe ? facade.str_deck_name(recipe->equipment_index()) : std::string());
    txt_name_->set_color(record ? logic::equipment_manager::get_grade_color(record->grade()) : 0xFFFFFF);
  }
  const bool owned = logic::equipment_deck::equipment_deck_info_manager::getInstance().get_item(deck_index_) != nullptr;
  if (txt_state_) {
    kit::set_text(txt_state_.get(), screen_text::text(owned ? "EQUIPMENT_DECK_OWNED" : "EQUIPMENT_DECK_NOT_OWNED"));
    txt_state_->set_color(owned ? COLOR_OWNED : COLOR_NOT_OWNED);
  }
  show_cover();
  return true;
}

bool deck_row::clear() {
  // Both texts sit in the row's layer, so they are released before the base clears the cell.
  txt_name_ = kit::clear_text(txt_name_);
  txt_state_ = kit::clear_text(txt_state_);
  return pick_cell::clear();
}

deck_list::deck_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : pick_list(in_owner, std::move(in_viewport), 12, GAP) {
  // Picking the same row again has to announce it again, because the panel hides the recipe detail
  // whenever it shows an item.
  repeats_ = true;
}

bool deck_list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  (void)restart<int32_t>(in_data);
  // Each entry must hold exactly an int32_t, the type a row's set_info takes; std::any does not
  // convert between number types.
  std::vector<std::any> entries;
  for (int32_t index : logic::deck_data::local_data::getInstance().index_vec())
    if (index >= 0) entries.emplace_back(index);
  return fill(in_atlas, entries);
}

deck_row* deck_list::row_of(int32_t in_deck_index) const {
  // A row that has no recipe yet holds -1, so a search for -1 could match it.
  if (in_deck_index < 0) return nullptr;
  return find_cell([in_deck_index](const deck_row& in_row) { return in_row.deck_index() == in_deck_index; });
}

bool deck_list::refresh_item_using_deck_index(int32_t in_deck_index) {
  auto* row = row_of(in_deck_index);
  return row && row->refresh();
}

// The panel reads this payload as int32_t, so the type inside the std::any has to stay the same on
// both sides.
void deck_list::announce(deck_row& in_row) {
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_SHOW_EQUIPMENT_DECK_DETAIL, std::any(in_row.deck_index()));
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_inventory
