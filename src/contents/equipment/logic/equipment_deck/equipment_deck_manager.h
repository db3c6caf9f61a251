#pragma once
// The recipe service the recipe screens and crafting call: the recipe records and the
// purchase of a recipe, after which it sends "buy" with the bare recipe index.
// Process-wide; an event source.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::equipment::logic::deck_data {
class equipment_deck_data;
}

namespace vesk::contents::equipment::logic::equipment_deck {

class equipment_deck_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_BUY = "buy";
  static constexpr const char* REASON_BUY = "equipment deck buy";

  static equipment_deck_manager& getInstance();

  std::shared_ptr<deck_data::equipment_deck_data> get_data(int32_t in_index) const;
  // Pays the recipe price and makes the recipe owned; false, with nothing paid, for a
  // recipe without a record or one already owned, and when the wallet is short (its
  // shortage popup shows). On success: the notice, "buy" and a forced upload.
  bool buy(int32_t in_index);

 private:
  equipment_deck_manager() = default;
};

}  // namespace vesk::contents::equipment::logic::equipment_deck
