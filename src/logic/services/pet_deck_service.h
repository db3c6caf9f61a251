#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"
// Pet decks as the account answers, the stages and the pet screens need them. Provided by
// the pet decks (installed by pet_deck_installer); the null stand-in answers as if no
// deck were owned and none were for sale.

namespace vesk::logic::services {

// What a deck row shows of one deck of the table.
struct pet_deck_view {
  int32_t index = -1;
  std::string name;
  int32_t cost_type = -1;
  double cost = -1;
  std::vector<int32_t> pet_index_vec;
  int32_t max_star = 0;
  bool operator==(const pet_deck_view&) const = default;
};

class pet_deck_service {
 public:
  static constexpr int32_t BUY_REFUSED = 7;

  virtual ~pet_deck_service() = default;

  // Every deck of the table, in table order.
  virtual std::vector<int32_t> deck_index_vec() = 0;
  virtual std::optional<pet_deck_view> get_deck(int32_t in_deck_index) = 0;
  virtual bool is_owned(int32_t in_deck_index) = 0;
  // The summed current stars of the player's pets in the list.
  virtual int32_t get_total_star(const std::vector<int32_t>& in_pet_index_vec) = 0;
  // The buy result: 99 bought, 11 not paid, 7 no deck or owned already.
  virtual int32_t buy(int32_t in_deck_index) = 0;
  // Sends "refresh" with the deck index after a purchase.
  virtual platform::event_dispatcher& events() = 0;

  // Refund of every owned deck; false when none is owned.
  virtual bool refund() = 0;
  // Rebuilds the player's deck buffs (with in_need_dispatch the units' stats at once);
  // false with no deck owned.
  virtual bool refresh_global_buff(bool in_need_dispatch) = 0;
  // Rebuilds the PvP opponent's deck buffs from its loaded decks; false without them.
  virtual bool refresh_global_buff_enemy() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_deck_service : public pet_deck_service {
 public:
  std::vector<int32_t> deck_index_vec() override { return {}; }
  std::optional<pet_deck_view> get_deck(int32_t) override { return std::nullopt; }
  bool is_owned(int32_t) override { return false; }
  int32_t get_total_star(const std::vector<int32_t>&) override { return 0; }
  int32_t buy(int32_t) override { return BUY_REFUSED; }
  platform::event_dispatcher& events() override { return silent_; }
  bool refund() override { return false; }
  bool refresh_global_buff(bool) override { return false; }
  bool refresh_global_buff_enemy() override { return false; }

 private:
  platform::event_dispatcher silent_;
};

VESK_SERVICE_SLOT(pet_deck_service, pet_decks, "contents/pet_deck/pet_deck_installer.h")

}  // namespace vesk::logic::services
