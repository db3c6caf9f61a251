/*
 * Re-rolls the options of one owned equipment item in exchange for the price of a shop goods row.
 * Checks that can refuse the request come first, then the payment, then the roll that matches the
 * reset type. A successful roll is written to the client save, synced and announced through the
 * blacksmith facade, in that order.
 */
#include "contents/equipment/logic/blacksmith/util_reset_option.h"

#include <string>

#include "common_lib/save_data/save_transaction.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"

namespace vesk::contents::equipment::logic::blacksmith {

namespace {

namespace services = ::vesk::logic::services;

constexpr int32_t RESET_STAT_VALUE = 0;
constexpr int32_t RESET_STAT_ALL = 1;
constexpr int32_t RESET_SPECIAL = 2;

// Types other than 0 and 1 get the special label, matching the default branch of the switch in
// reset_option.
const char* reason(int32_t in_reset_type) {
  switch (in_reset_type) {
    case RESET_STAT_VALUE:
      return "reset_equipment_stat_value";
    case RESET_STAT_ALL:
      return "reset_equipment_stat_all";
    default:
      return "reset_equipment_special";
  }
}

// Takes a text key, not finished text; the language manager looks it up.
void toast(const char* in_key) {
  (void)services::popups().show_notice(::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key));
}

}  // namespace

bool util_reset_option::reset_option(int32_t in_reset_type, int32_t in_inventory_index) const {
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return false;
  auto& inventory = info::equipment_info_manager::getInstance();
  const auto item = inventory.get_info_using_inventory_index(in_inventory_index);
  if (!item) return false;
  // Wood set items are refused for every reset type. This refusal and the one for missing special
  // abilities show a toast; the other early returns show none from here.
  if (equipment_manager::is_wood_set(item->equipment_index())) {
    toast("EQUIPMENT_RESET_FAIL_WOOD");
    return false;
  }
  // Only the special reset needs an existing ability, so an item without one can still have its
  // stats reset.
  if (in_reset_type == RESET_SPECIAL && item->ability_size() < 1) {
    toast("EQUIPMENT_RESET_FAIL_NO_SPECIAL");
    return false;
  }
  // A negative result means the type has no goods, and the shop is then not asked. Both that and a
  // goods number without a row end the reset before payment.
  const int32_t goods = equipment_manager::convert_reset_type_to_shop_type(in_reset_type);
  const auto row = goods < 0 ? std::nullopt : services::shop().get_item_data(goods);
  if (!row) return false;
  // The re-roll needs the item's record, and a value re-roll needs stats to draw: test
  // both before the price is taken, so a re-roll that cannot happen costs nothing.
  if (!item->data() || (in_reset_type == RESET_STAT_VALUE && item->stat_size() < 1)) return false;
  // The price and the re-rolled item are stored in one transaction.
  common_lib::save_data::save_transaction transaction;
  if (!::vesk::logic::user::user_data::getInstance().sub_cost(row->pay_type, row->price, reason(in_reset_type), false))
    return false;

  // Rolling starts only after the payment has succeeded, so a refused payment leaves the item's
  // options as they were.
  bool rolled = false;
  switch (in_reset_type) {
    case RESET_STAT_VALUE:
      rolled = item->stat_reset_value();
      break;
    case RESET_STAT_ALL:
      rolled = item->stat_reset_all();
      break;
    default:
      rolled = item->ability_reset();
      break;
  }
  if (!rolled) return false;
  (void)inventory.save_to_client(item->type());
  (void)::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  (void)blacksmith_manager::getInstance().dispatch_reset_option_complete();
  return true;
}

}  // namespace vesk::contents::equipment::logic::blacksmith
