#pragma once
// The pet deck service: sells a deck once for its price, counts the abilities a deck's
// pets enable by their total stars, rebuilds the decks' global buffs and refunds every
// bought deck. Process-wide, never destroyed; its state lives in pet_deck_info_manager
// and in the global buff store. Sends "refresh" with the deck index after a purchase.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "contents/pet_deck/logic/util/util_buff.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::pet_deck::logic {

namespace data {
class pet_deck_data;
}

class pet_deck_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "refresh";
  // Buy results.
  static constexpr int32_t BUY_OK = 99;
  static constexpr int32_t BUY_NOT_PAID = 11;
  static constexpr int32_t BUY_REFUSED = 7;
  static constexpr double REFUND_PER_DECK = 1500;
  // The kind under which the decks' refund is held until the account's copy holds it.
  static constexpr const char* REFUND_KIND = "pet deck refund";

  static pet_deck_manager& getInstance();

  [[nodiscard]] int32_t buy(const data::pet_deck_data* in_data);
  std::shared_ptr<data::pet_deck_data> get_data(int32_t in_index) const;
  // The summed current stars of the player's pets in the list (0 for a pet not owned).
  int32_t get_total_star(const std::vector<int32_t>& in_pet_index_vec) const;
  int32_t find_buff_enable_count(const data::pet_deck_data* in_data) const;
  // The number of the deck's abilities whose threshold a star total reaches.
  static int32_t count_enabled(const data::pet_deck_data& in_data, int32_t in_total_star);
  bool refresh_global_buff(bool in_need_dispatch) const { return util_buff_.refresh_global_buff(in_need_dispatch); }
  bool refresh_global_buff_enemy() const { return util_buff_.refresh_global_buff_enemy(); }
  // Gives back 1,500 star stones per owned deck, empties the decks and their buffs, takes the
  // refund as every good the server hands out once is taken (handed_once::taken: the records go
  // up, owed until stored, and it is held until the account's copy holds it) and shows the
  // refund notice; false with no deck owned.
  bool refund();
  // The same refund into records that a copy loaded over it (the hold's own doing again), in_seen
  // what the take saw ({"decks": the decks it refunded}): the decks of those that copy owns, with
  // the notice; a deck the copy bought since stays. A null in_seen refunds every deck it owns.
  bool refund_again(const nlohmann::json& in_seen);

 private:
  // Refunds and drops the owned decks in_decks; false for none.
  bool give_refund(const std::vector<int32_t>& in_decks, bool in_take);
  pet_deck_manager() = default;
  util::util_buff util_buff_;
};

}  // namespace vesk::contents::pet_deck::logic
