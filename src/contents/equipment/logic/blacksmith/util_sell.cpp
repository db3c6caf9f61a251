/*
 * Prices equipment by grade from the gold income of the current normal stage, and sells single
 * items or lists of them. A single sale is checked, passed on as a list of one and followed by a
 * gold notice. The list sale removes each accepted item after taking it off its wearers, then
 * credits the summed gold, saves and refreshes once. Ring pet sales reuse the base price, the
 * notice and the confirm popup.
 */
#include "contents/equipment/logic/blacksmith/util_sell.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/popup_service.h"
#include "logic/user/user_data.h"

namespace vesk::contents::equipment::logic::blacksmith {

namespace {

namespace services = ::vesk::logic::services;
using ::vesk::logic::lang::lang_manager;

// Grades 3 and 4 share one factor. Grade 0 and any unlisted grade sell at the plain stage income.
double factor(int32_t in_grade) {
  switch (in_grade) {
    case 1:
      return 5;
    case 2:
      return 10;
    case 3:
    case 4:
      return 20;
    default:
      return 1;
  }
}

}  // namespace

double util_sell::get_price(int32_t in_grade) {
  auto& dungeons = services::dungeons();
  // The price follows the stage at the moment of the call, so the same item can be worth more or
  // less later. With an income of 100, a grade 2 item brings 100 * 10 = 1000.
  const int32_t stage = dungeons.get_current_stage(dungeons.get_normal_dungeon_index());
  const double gold = ::vesk::logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(stage);
  // The curve answers -1 below stage 1: no stage yet earns nothing, never a debt.
  return gold > 0 ? gold * factor(in_grade) : 0;
}

// An item must be unlocked, have both its records and not be unique. The null test comes first,
// and data() is tested before is_unique() is read through it.
bool util_sell::is_enable(const info::equipment_info* in_item) {
  return in_item && !in_item->is_lock() && in_item->data() && in_item->base_data() && !in_item->data()->is_unique();
}

std::string util_sell::coloured_name(const info::equipment_info& in_item) {
  auto& facade = equipment_manager::getInstance();
  // An item without its record is still named, with -1 passed as its unit type.
  const std::string name =
      facade.str().str_name_with_reinforcement_lv(in_item.name(), in_item.data() ? in_item.data()->unit_type() : -1,
                                                  in_item.reinforcement_lv(), false, in_item.equipment_index());
  return "<font color='#" + equipment_manager::get_grade_color_str(in_item.grade()) + "'>" + name + "</font>";
}

std::optional<sell_result_data> util_sell::sell(int32_t in_inventory_index) const {
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  // A unique item is refused here, before it leaves its wearers: the list would skip it.
  if (!is_enable(item.get())) return std::nullopt;
  return notice_gold(sell_using_vec({item}));
}

// Returns what it was given, so a caller can wrap a sale in it. No result means no notice; a
// result of 0 gold is still shown.
std::optional<sell_result_data> util_sell::notice_gold(std::optional<sell_result_data> in_result) {
  if (!in_result) return std::nullopt;
  auto& texts = lang_manager::getInstance();
  (void)services::popups().show_notice(
      lang_manager::fill(texts.get_text_using_str("GOLD_TAKE_NOTICE"),
                         {::vesk::logic::game::UserCurrency::thousandsSeperate(in_result->gold)}));
  return in_result;
}

std::optional<sell_result_data> util_sell::sell_using_vec(const item_list& in_items) const {
  if (in_items.empty()) return std::nullopt;
  auto& facade = equipment_manager::getInstance();
  auto& inventory = info::equipment_info_manager::getInstance();
  sell_result_data result;
  for (const auto& item : in_items) {
    // Only what the inventory still holds: an item listed twice, or one already gone,
    // yields nothing a second time.
    if (!is_enable(item.get()) || !inventory.is_exist_equipment_using_info(item.get())) continue;
    // The price is taken while the item is still in the inventory, before the removal below.
    result.gold += get_price(item->grade());
    // Off every loadout and pet before the index is freed (see util_disassemble).
    (void)facade.unequip_all(item->type(), item->inventory_index(), true);
    (void)inventory.remove_item(item->inventory_index(), false);
  }
  (void)::vesk::logic::user::user_data::getInstance().gold_add(result.gold, "equipment sell", true);
  (void)inventory.save_to_client(-1);
  // One refresh for the whole list, sent after the gold is credited and the inventory saved.
  facade.dispatch_refresh();
  return result;
}

// Nothing is sold here; the callback decides what follows. The price shown is the one at opening,
// and a sale works it out again, so a stage change in between can alter the sum.
bool util_sell::show_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const {
  if (in_inventory_index < 0 || !in_callback) return false;
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return false;
  return show_confirm(coloured_name(*item), get_price(item->grade()), std::move(in_callback));
}

// Takes a finished name and price instead of an item, which lets ring pets use the same popup. The
// name goes into the message as given, colour markup included.
bool util_sell::show_confirm(const std::string& in_coloured_name, double in_price, std::function<void()> in_callback) {
  auto& texts = lang_manager::getInstance();
  const std::string message =
      lang_manager::fill(texts.get_text_using_str("SELL_CONFIRM"),
                         {in_coloured_name, ::vesk::logic::game::UserCurrency::thousandsSeperate(in_price)});
  return services::popups().show_confirm_popup_with_title("EQUIPMENT_SELL", message, std::move(in_callback));
}

}  // namespace vesk::contents::equipment::logic::blacksmith
