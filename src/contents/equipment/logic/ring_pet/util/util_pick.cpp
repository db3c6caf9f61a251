/*
 * Draws ring pets, either for a price with a rolled grade or for a card with a chosen kind. Both
 * draws pass the same gate, settle which record will be given, take the payment, and end in
 * grant(), which adds the item, reveals it and dispatches the pick. That order has to be kept:
 * whatever can refuse a draw over its pool or record stands ahead of the payment. The paid draw
 * also keeps a count per pool that forces a unique at a threshold; the card draw leaves that count
 * alone.
 */
#include "contents/equipment/logic/ring_pet/util/util_pick.h"

#include <any>
#include <cmath>
#include <string>

#include "common_lib/save_data/save_transaction.h"
#include "contents/equipment/logic/ring_pet/card/ring_pet_card_info_manager.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/fix_grade/ring_pet_fix_grade_info_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "logic/network/Session.h"
#include "logic/services/shop_service.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/clock.h"

namespace vesk::contents::equipment::logic::ring_pet::util {

namespace {

using RE = ring_pet_enum;

ring_pet_manager& facade() { return ring_pet_manager::getInstance(); }

// 10 without server contents (the connect offer is shown), 4 with a full inventory (its
// popup is shown), 0 to go on.
int32_t check_pick_enable() {
  // Callers use the result directly as a condition, so each refusal code has to be non-zero. The
  // server check comes first, so a full inventory is not reported while server contents are
  // unavailable.
  if (!vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return util_pick::RESULT_SERVER;
  if (facade().check_inventory_max(true)) return util_pick::RESULT_INVENTORY_FULL;
  return 0;
}

// Adds a freshly rolled ring pet of the kind (saved, upload asked), reveals it and sends
// "pick".
int32_t grant(const data::ring_pet_data& in_record) {
  auto& inventory = info::ring_pet_info_manager::getInstance();
  const int32_t index = inventory.add_item_using_data(&in_record, true, true);
  // A negative index means nothing was added. That and an item that cannot be found both end in
  // RESULT_FAIL, with no reveal and no dispatch.
  const auto item = index < 0 ? nullptr : inventory.get_info_using_inventory_index(index);
  if (!item) return util_pick::RESULT_FAIL;
  (void)obj::reward::logic::reward_manager::getInstance().show_detail_popup_ring_pet(in_record.index(), std::any(item),
                                                                                     true, true, true);
  facade().dispatch_pick();
  return util_pick::RESULT_SUCCESS;
}

}  // namespace

// At the threshold the roll no longer matters. Below it the comparison is strict, so a roll of
// 0.0999 is unique and 0.1 is normal.
int32_t util_pick::draw_grade(int32_t in_count, double in_roll) {
  if (in_count >= RE::PICK_UNIQUE_FIX_GRADE_COUNT) return RE::GRADE_UNIQUE;
  return in_roll < UNIQUE_CHANCE ? RE::GRADE_UNIQUE : RE::GRADE_NORMAL;
}

// Two kinds of nothing come back: nullopt for an unknown pool or grade or for missing records, and
// an empty vector when the pool's pets have records but none of them is unique. Code that indexes
// into the result has to check for both.
std::optional<util_pick::record_vec> util_pick::get_pick_enable_vec(int32_t in_composition_type,
                                                                    int32_t in_grade) const {
  const auto pets = ring_pet_manager::get_pet_composition_index_vec(in_composition_type);
  if (!pets) return std::nullopt;
  auto& table = data::local_data::getInstance();
  if (in_grade == RE::GRADE_NORMAL) {
    auto normal = table.get_data_using_index(RE::INDEX_NORMAL);
    if (!normal) return std::nullopt;
    return record_vec{normal};
  }
  if (in_grade != RE::GRADE_UNIQUE) return std::nullopt;
  const auto bound = table.get_data_vec_using_pet_index(*pets);
  if (!bound || bound->empty()) return std::nullopt;
  record_vec out;
  for (const auto& record : *bound)
    if (record->grade() == RE::GRADE_UNIQUE) out.push_back(record);
  return out;
}

int32_t util_pick::pick(int32_t in_composition_type) const {
  // The price (or the card) and what it gives are stored in one transaction.
  common_lib::save_data::save_transaction transaction;
  if (const int32_t refused = check_pick_enable()) return refused;
  // The grade and the pool are settled before anything is paid: the draw that pays
  // always delivers, or pays nothing.
  auto& counters = fix_grade::ring_pet_fix_grade_info_manager::getInstance();
  if (!counters.is_enable_type(in_composition_type)) return RESULT_FAIL;
  // The stored count covers draws already paid, so this one is added by hand; the store is not
  // touched until the payment succeeds. With 9 stored this is the tenth draw, unique whatever the
  // roll.
  const int32_t count = counters.get_count(in_composition_type) + 1;
  const int32_t grade = draw_grade(count, platform::random());
  const auto pool = get_pick_enable_vec(in_composition_type, grade);
  if (!pool || pool->empty()) return RESULT_FAIL;
  // Scales the roll to a position: a pool of 5 and a roll of 0.73 give 3.65, so position 3. The
  // min() below keeps to the last position should the product reach the size. It relies on the
  // emptiness check above, as size() - 1 would wrap around for an empty pool.
  const auto pos = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(pool->size())));
  const auto record = (*pool)[std::min(pos, pool->size() - 1)];

  auto& shop = vesk::logic::services::shop();
  if (!shop.calc_product_cost_info(GOODS_TYPE)) return RESULT_FAIL;
  const int32_t paid = shop.sub_cost_using_goods_type(
      GOODS_TYPE, "pick ring pet" + ring_pet_manager::str_composition_type(in_composition_type));
  // The shop's code is passed on unchanged, so its success value has to be the same 99, and
  // callers may see codes that are not set here.
  if (paid != RESULT_SUCCESS) return paid;
  // Only the threshold resets the count. A unique won by luck on draw 4 leaves it at 4, and the
  // tenth draw is still sure.
  if (counters.add_count(in_composition_type) >= RE::PICK_UNIQUE_FIX_GRADE_COUNT) {
    (void)counters.reset_count(in_composition_type);
  }
  // grant() finishes before the locals are destroyed, so the item is added while the transaction
  // object still exists.
  return grant(*record);
}

int32_t util_pick::pick_choice(int32_t in_card_type, int32_t in_ring_pet_index) const {
  common_lib::save_data::save_transaction transaction;
  if (in_ring_pet_index < 0) return RESULT_FAIL;
  if (const int32_t refused = check_pick_enable()) return refused;
  // The record and its pool are checked before the card is spent.
  const auto record = facade().get_data(in_ring_pet_index);
  // Asking for the unique grade keeps the normal kind out of reach of a card.
  const auto pool =
      get_pick_enable_vec(ring_pet_manager::get_composition_type_using_card_type(in_card_type), RE::GRADE_UNIQUE);
  auto& cards = card::ring_pet_card_info_manager::getInstance();
  // Stands ahead of the record check, so without a card the answer is RESULT_NO_CARD even when the
  // record is not in the pool.
  if (cards.get_count(in_card_type) < 1) return RESULT_NO_CARD;
  if (!record || !pool) return RESULT_FAIL;
  bool in_pool = false;
  // Compares shared pointers, so a member is the same object, not one with equal contents.
  // get_data() and the table have to hand out the same instances.
  for (const auto& member : *pool) in_pool = in_pool || member == record;
  if (!in_pool) return RESULT_FAIL;
  if (!cards.use_card(in_card_type, 1)) return RESULT_NO_CARD;
  return grant(*record);
}

}  // namespace vesk::contents::equipment::logic::ring_pet::util
