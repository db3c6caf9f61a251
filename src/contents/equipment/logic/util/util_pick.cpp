/*
 * Turns a payment or a card into a new inventory item. A single pick passes the server and
 * inventory checks, settles on a record by roll, draw or the caller's choice, pays, and hands the
 * record to deliver, which adds, shows and announces it. The add can still be refused after the
 * payment, so a pick that paid undoes its cost when deliver answers anything but 99. The batch
 * pick works differently: it spends its cards first, adds items without saving, then saves once.
 * Each pick opens its save transaction before its first check, so cost and item fall within the
 * same one.
 */
#include "contents/equipment/logic/util/util_pick.h"

#include <any>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/save_transaction.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_card/equipment_card_enum.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "logic/converter/converter_equipment_sniper_pet_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/clock.h"

namespace vesk::contents::equipment::logic::util {

namespace {

using E = equipment_enum;
using card_enum = equipment_card::equipment_card_enum;

info::equipment_info_manager& pick_inventory() { return info::equipment_info_manager::getInstance(); }
equipment_card::equipment_card_info_manager& cards() {
  return equipment_card::equipment_card_info_manager::getInstance();
}

// 10 without server contents (the connect offer is shown), 4 with a full inventory (its
// popup is shown), 0 to go on.
int32_t check_pick_enable() {
  // Tested first, so a player who fails both checks gets the connect offer alone and code 10.
  if (!vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return util_pick::RESULT_SERVER;
  if (stat_obj::stat_obj_manager::getInstance().check_inventory_max(true)) return util_pick::RESULT_INVENTORY_FULL;
  return 0;
}

std::shared_ptr<data::equipment_data> draw(const util_pick::record_vec& in_records) {
  // An empty list has to leave here, since size() - 1 below is unsigned and would wrap to a huge
  // position.
  if (in_records.empty()) return nullptr;
  auto pos = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(in_records.size())));
  if (pos >= in_records.size()) pos = in_records.size() - 1;
  return in_records[pos];
}

// Maps a card's grade code to the roll with the matching odds. A code without a roll gives -1:
// pick_free then fails before a card is spent, while pick_free_multi ends its loop and gives the
// cards back.
int32_t roll_by_card_grade(int32_t in_code) {
  const double r = platform::random();
  switch (in_code) {
    case card_enum::GRADE_PREMIUM:
      return util_pick::random_pick_premium_grade(r);
    case card_enum::GRADE_B:
      return util_pick::random_pick_grade_above_b(r);
    case card_enum::GRADE_A:
      return util_pick::random_pick_grade_above_a(r);
    default:
      return -1;
  }
}

// Pays a goods type's price: 99 paid, otherwise the shop's shortage or failure code.
int32_t pay(int32_t in_goods_type, const char* in_reason) {
  // Callers compare the answer with RESULT_SUCCESS and pass any other code on as their own result,
  // so the shop's codes and those of util_pick have to share one numbering.
  return vesk::logic::services::shop().sub_cost_using_goods_type(in_goods_type, in_reason);
}

// Gives back a goods type's price after a pick that paid and could not deliver.
void refund(int32_t in_goods_type) {
  // The price is worked out anew, not remembered from pay; when the shop has no price for the
  // type, nothing is given back.
  const auto cost = vesk::logic::services::shop().calc_product_cost_info(in_goods_type);
  if (cost) (void)vesk::logic::user::user_data::getInstance().add_goods(cost->first, cost->second, "refund", true);
}

// Adds a new item of the record with saving and a forced upload, shows it and sends
// "refresh_pick"; 7 when the inventory refuses it.
int32_t deliver(const data::equipment_data* in_record, int32_t in_grade_type, int32_t in_type) {
  // A failure here leaves before the popup and the event. Undoing the cost stays with the caller,
  // because deliver does not know whether goods, a card or nothing was spent.
  if (!in_record) return util_pick::RESULT_FAIL;
  // A negative index means the add was refused; the item is then looked up by its index, as the
  // popup needs the owned item and not just its table record.
  const int32_t index = pick_inventory().add_item_using_data(in_record, true, true);
  const auto item = index < 0 ? nullptr : pick_inventory().get_info_using_inventory_index(index);
  if (!item) return util_pick::RESULT_FAIL;
  // The new item's popup (kind 34) reveals it step by step.
  (void)vesk::obj::reward::logic::reward_manager::getInstance().show_detail_popup_equipment(
      in_record->index(), std::any(item), true, true, true, in_grade_type, in_type);
  equipment_manager::getInstance().dispatch_event(equipment_manager::EVENT_REFRESH_PICK, -1);
  return util_pick::RESULT_SUCCESS;
}

// The record a roll-based single pick gives: the tutorial's record while the equipment
// tutorial runs. None when the grade offers no candidate.
std::shared_ptr<data::equipment_data> choose(const util_pick& in_pick, int32_t in_type, int32_t in_grade) {
  const auto candidates = in_pick.get_pick_enable_vec(in_type, in_grade);
  // Covers both a missing list and one emptied by the unique filter of get_pick_enable_vec.
  if (!candidates || candidates->empty()) return nullptr;
  auto record = draw(*candidates);
  // The tutorial's record replaces the drawn one only after a draw succeeded, so a grade without
  // candidates fails during the tutorial too. The rolled grade no longer matters for the replaced
  // record.
  if (record && vesk::logic::services::tutorial().is_playing(util_pick::TUTORIAL_EQUIPMENT)) {
    record = equipment_manager::getInstance().get_data(util_pick::INDEX_FOR_TUTO);
  }
  return record;
}

}  // namespace

// Odds of 5% set, 5% A, 20% B and 70% C. The bounds add up, so the order of the tests matters:
// 0.07 is past 0.05 but under 0.10 and gives A, while 0.25 is under 0.30 and gives B.
int32_t util_pick::random_pick_premium_grade(double in_r) {
  if (in_r < 0.05) return E::GRADE_SET;
  if (in_r < 0.05 + 0.05) return E::GRADE_A;
  if (in_r < 0.05 + 0.05 + 0.2) return E::GRADE_B;
  return E::GRADE_C;
}

// Odds of 10% set, 10% A and 80% B; 0.15 gives A.
int32_t util_pick::random_pick_grade_above_b(double in_r) {
  if (in_r < 0.1) return E::GRADE_SET;
  if (in_r < 0.1 + 0.1) return E::GRADE_A;
  return E::GRADE_B;
}

// An even chance of set or A, used for grade A cards and for the premium pick that fills the pity
// count.
int32_t util_pick::random_pick_grade_above_a(double in_r) { return in_r < 0.5 ? E::GRADE_SET : E::GRADE_A; }

std::optional<util_pick::record_vec> util_pick::get_pick_enable_vec(int32_t in_type, int32_t in_grade) const {
  const auto records = data::local_data::getInstance().get_pick_enable_data_vec_using_type_and_grade(in_type, in_grade);
  // No list means the table has nothing for this type and grade. The list returned at the end can
  // still be empty, when its unique records are all owned, so callers have to handle both.
  if (!records || records->empty()) return std::nullopt;
  record_vec out;
  for (const auto& r : *records) {
    if (!r || !r->pick_enable()) continue;
    // Ownership is tested afresh on each call. pick_free_multi calls this for each draw, so the
    // test also runs after the items added earlier in the batch.
    if (r->is_unique() && pick_inventory().is_exist_equipment(r->index())) continue;
    out.push_back(r);
  }
  return out;
}

int32_t util_pick::pick_premium(int32_t in_type) const {
  // The price (or the card) and what it gives are stored in one transaction.
  common_lib::save_data::save_transaction transaction;
  if (const int32_t refused = check_pick_enable()) return refused;
  auto& pity = equipment_fix_grade_info::equipment_fix_grade_info_manager::getInstance();
  // Kept so that a failed delivery can put the counter back to this exact value, even after a
  // reset.
  const int32_t before = pity.get_count(in_type);
  // The pick about to be made counts itself: with 8 before, 9 is short of 10 and the normal odds
  // apply; with 9 before, this is the tenth pick and its grade is A or set.
  const bool is_pity = before + 1 >= PITY_COUNT;
  const double r = platform::random();
  const int32_t grade = is_pity ? random_pick_grade_above_a(r) : random_pick_premium_grade(r);
  const auto record = choose(*this, in_type, grade);
  // Last exit that costs nothing: record and room are settled before the price is taken.
  if (!record || !pick_inventory().is_add_enable(record.get())) return RESULT_FAIL;
  const int32_t paid = pay(GOODS_PICK_PREMIUM, "pick equipment premium");
  if (paid != RESULT_SUCCESS) return paid;
  (void)pity.add_count(in_type);
  // The reset depends on the pity pick alone; a lucky set or A from the normal roll leaves the
  // count running.
  if (is_pity) (void)pity.reset_count(in_type);
  const int32_t result = deliver(record.get(), E::GRADE_TYPE_PREMIUM, in_type);
  if (result != RESULT_SUCCESS) {
    // Price and counter both moved above, so both are taken back.
    refund(GOODS_PICK_PREMIUM);
    (void)pity.restore_count(in_type, before);
  }
  return result;
}

// With in_is_use_card false no card is checked, spent or given back; in_card_type then serves only
// to set the grade odds and the item type.
int32_t util_pick::pick_free(int32_t in_card_type, bool in_is_use_card) const {
  common_lib::save_data::save_transaction transaction;
  if (const int32_t refused = check_pick_enable()) return refused;
  if (in_is_use_card && cards().get_count(in_card_type) < 1) return RESULT_CARD_SHORT;
  const int32_t code = card_enum::get_grade(in_card_type);
  const int32_t grade = roll_by_card_grade(code);
  if (grade < 0) return RESULT_FAIL;
  const int32_t type = card_enum::get_equipment_type(in_card_type);
  const auto record = choose(*this, type, grade);
  if (!record || !pick_inventory().is_add_enable(record.get())) return RESULT_FAIL;
  // The count was checked above, but the card is spent only now that a record is chosen. Should
  // the spending fail, nothing has been added yet.
  if (in_is_use_card && !cards().use_card(in_card_type, 1)) return RESULT_CARD_SHORT;
  const int32_t result = deliver(record.get(), code, type);
  if (result != RESULT_SUCCESS && in_is_use_card) (void)cards().take_card(in_card_type, 1, true);
  return result;
}

int32_t util_pick::pick_free_multi(int32_t in_card_type) const {
  common_lib::save_data::save_transaction transaction;
  if (const int32_t refused = check_pick_enable()) return refused;
  auto& objs = stat_obj::stat_obj_manager::getInstance();
  const int32_t count = static_cast<int32_t>(card_enum::PICK_MULTI_COUNT);
  // Room is needed for the whole batch, not just one item: with a batch of 10 and a limit of 100,
  // 90 items pass and 91 are refused before any card is spent.
  if (objs.inventory_obj_count() + count > objs.inventory_max_count()) {
    (void)objs.show_inventory_max_popup();
    return RESULT_INVENTORY_FULL;
  }
  // All the cards go at once, so the exits after this line have to account for those not turned
  // into items.
  if (!cards().use_card(in_card_type, count)) return RESULT_CARD_SHORT;
  const int32_t code = card_enum::get_grade(in_card_type);
  const int32_t type = card_enum::get_equipment_type(in_card_type);
  nlohmann::json result_vec = nlohmann::json::array();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t grade = roll_by_card_grade(code);
    const auto candidates = grade < 0 ? std::nullopt : get_pick_enable_vec(type, grade);
    const auto record = candidates ? draw(*candidates) : nullptr;
    // Adds without saving or uploading, as that is done once after the loop. The first failed
    // roll, draw or add ends the batch: 7 items drawn out of 10 means 3 cards return.
    if (!record || pick_inventory().add_item_using_data(record.get(), false, false) < 0) break;
    result_vec.push_back(record->index());
  }
  // A draw that stopped early gives back the cards it did not use; what was drawn is
  // saved, uploaded and shown like a full result.
  const auto drawn = static_cast<int32_t>(result_vec.size());
  if (drawn < count) (void)cards().take_card(in_card_type, count - drawn, true);
  // The cards are all back by now, so there is nothing to save or show.
  if (drawn == 0) return RESULT_FAIL;
  (void)pick_inventory().save_to_client(type);
  vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  (void)equipment_manager::getInstance().show_pick_multi_result(in_card_type, result_vec);
  equipment_manager::getInstance().dispatch_event(equipment_manager::EVENT_REFRESH_PICK, -1);
  return RESULT_SUCCESS;
}

int32_t util_pick::pick_choice(int32_t in_card_type, int32_t in_equipment_index) const {
  common_lib::save_data::save_transaction transaction;
  // Tested before check_pick_enable, so a call without a chosen item opens no popup.
  if (in_equipment_index < 0) return RESULT_FAIL;
  if (const int32_t refused = check_pick_enable()) return refused;
  if (cards().get_count(in_card_type) < 1) return RESULT_CARD_SHORT;
  const auto record = equipment_manager::getInstance().get_data(in_equipment_index);
  if (!record || !pick_inventory().is_add_enable(record.get())) return RESULT_FAIL;
  if (!cards().use_card(in_card_type, 1)) return RESULT_CARD_SHORT;
  // No grade is rolled here, so the popup gets the choice grade type in place of a card's grade
  // code.
  const int32_t result = deliver(record.get(), E::GRADE_TYPE_CHOICE, card_enum::get_equipment_type(in_card_type));
  if (result != RESULT_SUCCESS) (void)cards().take_card(in_card_type, 1, true);
  return result;
}

int32_t util_pick::pick_ring_sniper() const {
  common_lib::save_data::save_transaction transaction;
  if (const int32_t refused = check_pick_enable()) return refused;
  // The candidates come straight from the sniper ring list, without a grade roll or the filter for
  // owned unique records.
  const auto candidates = data::local_data::getInstance().get_ring_sniper_vec();
  const auto record = candidates ? draw(*candidates) : nullptr;
  if (!record || !pick_inventory().is_add_enable(record.get())) return RESULT_FAIL;
  const int32_t paid = pay(GOODS_RING_SNIPER_SUMMON, "equipment ring_sniper pick");
  if (paid != RESULT_SUCCESS) return paid;
  const int32_t result = deliver(record.get(), E::GRADE_TYPE_A, E::TYPE_RING);
  if (result != RESULT_SUCCESS) refund(GOODS_RING_SNIPER_SUMMON);
  return result;
}

int32_t util_pick::pick_ring_sniper_choice(int32_t in_equipment_index) const {
  common_lib::save_data::save_transaction transaction;
  if (in_equipment_index < 0) return RESULT_FAIL;
  // A bound pet is what marks a sniper ring here. An index without one is refused before the
  // server check and before any price is taken.
  if (vesk::logic::converter::converter_equipment_sniper_pet_manager::getInstance().get_pet_index(in_equipment_index) <
      0)
    return RESULT_FAIL;
  if (const int32_t refused = check_pick_enable()) return refused;
  const auto record = equipment_manager::getInstance().get_data(in_equipment_index);
  if (!record || !pick_inventory().is_add_enable(record.get())) return RESULT_FAIL;
  // The price has its own goods type, apart from the random summon, and the refund below has to
  // name the same one.
  const int32_t paid = pay(GOODS_RING_SNIPER_CHOICE, "equipment ring_sniper choice");
  if (paid != RESULT_SUCCESS) return paid;
  const int32_t result = deliver(record.get(), E::GRADE_TYPE_A, E::TYPE_RING);
  if (result != RESULT_SUCCESS) refund(GOODS_RING_SNIPER_CHOICE);
  return result;
}

}  // namespace vesk::contents::equipment::logic::util
