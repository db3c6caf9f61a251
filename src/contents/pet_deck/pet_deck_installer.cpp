/*
 * Offers the pet decks to other layers as a service and hooks their saved data into the save,
 * reset and refund machinery. The service adapter keeps no state: it turns deck indexes into table
 * rows and passes each call on to the process-wide managers. install joins the save group, the
 * reset of saved data and the repeated refund, while install_providers registers the adapter. The
 * two start-up entries at the end run them under separate stages.
 */
#include "contents/pet_deck/pet_deck_installer.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "contents/pet_deck/logic/data/local_data.h"
#include "contents/pet_deck/logic/data/pet_deck_data.h"
#include "contents/pet_deck/logic/data/save_data.h"
#include "contents/pet_deck/logic/info/pet_deck_info_manager.h"
#include "contents/pet_deck/logic/pet_deck_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/user/handed_once.h"

namespace vesk::contents::pet_deck {

namespace {

// Callers see deck indexes and views only, so they need none of the pet deck headers. An index
// without a row gives an empty view.
struct pet_decks : ::vesk::logic::services::pet_deck_service {
  static logic::pet_deck_manager& manager() { return logic::pet_deck_manager::getInstance(); }
  std::vector<int32_t> deck_index_vec() override { return logic::data::local_data::getInstance().all_index_vec(); }
  std::optional<::vesk::logic::services::pet_deck_view> get_deck(int32_t in_deck_index) override {
    const auto row = manager().get_data(in_deck_index);
    if (!row) return std::nullopt;
    return ::vesk::logic::services::pet_deck_view{row->index(), row->name(),          row->cost_type(),
                                                  row->cost(),  row->pet_index_vec(), row->max_star()};
  }
  bool is_owned(int32_t in_deck_index) override {
    // Ownership is decided by the player's store alone; the deck table is not asked.
    return logic::info::pet_deck_info_manager::getInstance().get_item(in_deck_index) != nullptr;
  }
  int32_t get_total_star(const std::vector<int32_t>& in_pet_index_vec) override {
    return manager().get_total_star(in_pet_index_vec);
  }
  int32_t buy(int32_t in_deck_index) override {
    const auto row = manager().get_data(in_deck_index);
    // An index without a row passes null on, which the manager answers with BUY_REFUSED. The local
    // row keeps the record alive during the call.
    return manager().buy(row.get());
  }
  // The manager is itself the dispatcher, so a listener added here receives the "refresh" event it
  // sends after a purchase.
  platform::event_dispatcher& events() override { return manager(); }
  bool refund() override { return manager().refund(); }
  bool refresh_global_buff(bool in_need_dispatch) override { return manager().refresh_global_buff(in_need_dispatch); }
  bool refresh_global_buff_enemy() override { return manager().refresh_global_buff_enemy(); }
};

}  // namespace

void pet_deck_installer::install() {
  // Binds the group that pet_deck_info_manager::save writes through, so the key given here belongs
  // to the stored data and has to stay the same.
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("pet_deck",
                                                                          logic::data::save_data::getInstance());
  // The reset empties the player's decks and saves at once. It does not touch the opponent's
  // decks.
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "pet_deck", [] { (void)logic::info::pet_deck_info_manager::getInstance().reset(); });
  // The refund done again into a loaded copy that does not hold it: the decks the take refunded,
  // not one that copy bought since.
  ::vesk::logic::user::handed_once::join_kind(
      logic::pet_deck_manager::REFUND_KIND, [](const ::vesk::logic::user::util::held_goods::entry& in_refund) {
        (void)logic::pet_deck_manager::getInstance().refund_again(::vesk::logic::user::handed_once::seen_of(in_refund));
      });
}

void pet_deck_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::pet_deck_service>(std::make_shared<pet_decks>());
}

// providers gets the service and features gets the hooks; both entries name the same feature,
// pet_deck.
VESK_START_UP(providers, pet_deck, &pet_deck_installer::install_providers)
VESK_START_UP(features, pet_deck, &pet_deck_installer::install)

}  // namespace vesk::contents::pet_deck
