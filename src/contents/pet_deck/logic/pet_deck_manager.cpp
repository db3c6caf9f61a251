/*
 * Sells a deck, refunds owned decks and works out how many of a deck's abilities a star total
 * enables. Both buy and give_refund change the owned decks in pet_deck_info_manager first and
 * rebuild the global buffs afterwards, because the rebuild reads its decks from there. A purchase
 * then ends with a notice and the refresh event, a refund with a popup showing the amount. The
 * star counting keeps no state, so that the buff builder and the windows can share it.
 */
#include "contents/pet_deck/logic/pet_deck_manager.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "contents/pet_deck/logic/data/local_data.h"
#include "contents/pet_deck/logic/data/pet_deck_data.h"
#include "contents/pet_deck/logic/info/pet_deck_info_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log_enum.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/popup_service.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::pet_deck::logic {

pet_deck_manager& pet_deck_manager::getInstance() {
  static pet_deck_manager instance;
  // Joined once, on the first call. The callback only removes the listeners; the instance itself
  // stays, so references to it remain valid.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.remove_event_listeners(); });
  (void)joined;
  return instance;
}

int32_t pet_deck_manager::buy(const data::pet_deck_data* in_data) {
  if (!in_data) return BUY_REFUSED;
  auto& decks = info::pet_deck_info_manager::getInstance();
  // Ownership is checked before the price is taken. add_item would also turn a second purchase
  // away, but only after the payment.
  if (decks.get_item(in_data->index())) return BUY_REFUSED;
  if (!vesk::logic::user::user_data::getInstance().sub_cost(
          in_data->cost_type(), in_data->cost(), vesk::logic::log::log_enum::GOODS_REASON_PET_DECK_BUY, false))
    return BUY_NOT_PAID;
  (void)decks.add_item(in_data->index());
  (void)refresh_global_buff(false);
  const auto& text = vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PET_DECK_BUY");
  vesk::logic::notice::notice_manager::getInstance().show_notice(
      vesk::logic::lang::lang_manager::fill(text, {in_data->name()}), false);
  // Sent last, so a listener that asks for the owned decks or the buffs already finds the new deck
  // in them.
  dispatch_event(platform::common_event(EVENT_REFRESH, in_data->index()));
  return BUY_OK;
}

std::shared_ptr<data::pet_deck_data> pet_deck_manager::get_data(int32_t in_index) const {
  return data::local_data::getInstance().get_data_using_index(in_index);
}

int32_t pet_deck_manager::get_total_star(const std::vector<int32_t>& in_pet_index_vec) const {
  int32_t total = 0;
  auto& pets = obj::pet::logic::info::pet_info_manager::getInstance();
  for (int32_t index : in_pet_index_vec) {
    if (index < 0) continue;
    // A pet the player does not hold adds nothing, so the total can be lower than the list
    // suggests but the deck still counts.
    if (const auto* pet = pets.get_item(index)) total += pet->star();
  }
  return total;
}

int32_t pet_deck_manager::count_enabled(const data::pet_deck_data& in_data, int32_t in_total_star) {
  // A total below 1 enables nothing, even an ability whose threshold is 0.
  if (in_total_star < 1) return 0;
  int32_t count = 0;
  // With thresholds 5, 10 and 20, a total of 12 gives 2. util_buff uses this count as the length
  // of a prefix of ability_vec, so the abilities must stand in ascending order of threshold.
  for (const auto& ability : in_data.ability_vec())
    if (ability.star_count() <= in_total_star) ++count;
  return count;
}

int32_t pet_deck_manager::find_buff_enable_count(const data::pet_deck_data* in_data) const {
  if (!in_data) return 0;
  return count_enabled(*in_data, get_total_star(in_data->pet_index_vec()));
}

bool pet_deck_manager::refund() { return give_refund(info::pet_deck_info_manager::getInstance().index_vec(), true); }

bool pet_deck_manager::refund_again(const nlohmann::json& in_seen) {
  std::vector<int32_t> decks = info::pet_deck_info_manager::getInstance().index_vec();
  // Narrows the refund to decks that are both owned now and listed in the record: with 1, 2 and 5
  // owned and [1, 2] seen, 1 and 2 are refunded and 5 stays. Without a "decks" array the list is
  // left whole.
  if (in_seen.is_object() && in_seen.contains("decks") && in_seen.at("decks").is_array()) {
    const auto& seen = in_seen.at("decks");
    std::erase_if(decks, [&](int32_t in_deck) { return std::find(seen.begin(), seen.end(), in_deck) == seen.end(); });
  }
  return give_refund(decks, false);
}

// in_take tells the first refund from a repeated one. Only the first calls handed_once::taken; a
// repetition comes from the hold already made and must not make another.
bool pet_deck_manager::give_refund(const std::vector<int32_t>& in_decks, bool in_take) {
  auto& decks = info::pet_deck_info_manager::getInstance();
  const auto count = static_cast<int32_t>(in_decks.size());
  if (count < 1) return false;
  // Three decks give 3 * 1500 = 4500. The amount comes from the list passed in, so that list must
  // hold owned decks only, each once.
  const double amount = REFUND_PER_DECK * count;
  {
    // The stones, the emptied decks and the refund's hold (with the decks it refunded) are
    // stored together.
    common_lib::save_data::save_transaction transaction;
    vesk::logic::user::user_data::getInstance().star_stone_add(amount, "", true);
    // Both callers pass a list separate from the store, so removing entries here does not disturb
    // the loop. Each removal asks for a save of its own, which is why the transaction has to span
    // the whole loop.
    for (int32_t deck : in_decks) (void)decks.remove_item(deck);
    // A good the server handed out once: it goes up at once, and stays owed until stored.
    if (in_take)
      vesk::logic::user::handed_once::taken(
          {REFUND_KIND, "", {}, {}, vesk::platform::dump_json(nlohmann::json{{"decks", in_decks}})});
  }
  // The refunded decks lend nothing from now on, not only from the next lobby show.
  (void)refresh_global_buff(true);
  vesk::logic::services::popups().show(common_lib::popup::popup_enums::POPUP_PET_DECK_REFUND, amount);
  return true;
}

}  // namespace vesk::contents::pet_deck::logic
