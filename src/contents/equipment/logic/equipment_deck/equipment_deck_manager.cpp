/*
 * Carries out the purchase of a recipe by joining the recipe table, the owned recipes, the wallet,
 * the notice popup and the upload. It keeps no recipe state itself; its only state is its event
 * listeners.
 */
#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"

#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "contents/equipment/logic/deck_data/local_data.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/popup_service.h"
#include "logic/user/user_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::equipment_deck {

equipment_deck_manager& equipment_deck_manager::getInstance() {
  static equipment_deck_manager instance;
  // Only listeners are dropped here; the owned recipes are emptied by their own manager's entry in
  // the registry.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.remove_event_listeners(); });
  (void)joined;
  return instance;
}

std::shared_ptr<deck_data::equipment_deck_data> equipment_deck_manager::get_data(int32_t in_index) const {
  return deck_data::local_data::getInstance().get_data_using_index(in_index);
}

bool equipment_deck_manager::buy(int32_t in_index) {
  const auto record = get_data(in_index);
  auto& owned = equipment_deck_info_manager::getInstance();
  // Both refusals come before sub_cost(), because nothing below gives money back. Once paid, the
  // recipe is stored and saved before "buy" is sent and the upload requested, so listeners already
  // find it owned.
  if (!record || owned.get_item(in_index)) return false;
  if (!vesk::logic::user::user_data::getInstance().sub_cost(record->pay_type(), record->cost(), REASON_BUY))
    return false;
  (void)owned.add_item(in_index);
  (void)vesk::logic::services::popups().show_notice(vesk::logic::lang::lang_manager::getInstance().get_text(
      vesk::logic::lang::lang_enum::EQUIPMENT_DECK_BUY_COMPLETE));
  (void)dispatch_event_with(EVENT_BUY, in_index);
  (void)vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_deck
