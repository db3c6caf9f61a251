/*
 * Connects the trade choice window to its panel. show() reads the slot and the picked pet from a
 * JSON record, and refresh() passes both to the panel.
 */
#include "contents/pet/pet_choice_for_trade/pet_choice_for_trade.h"

#include <nlohmann/json.hpp>

#include "contents/pet/pet_choice_for_trade/choice_for_trade/choice_for_trade.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::pet::pet_choice_for_trade {

unsigned pet_choice_for_trade::tile_opens() const { return choice_for_trade::choice_for_trade::TILE_OPENS; }

std::shared_ptr<contents::pet_grid::choice_panel> pet_choice_for_trade::make_panel() {
  return choice_for_trade::choice_for_trade::create(atlas_);
}

// make_panel() creates this very type, which is what makes the unchecked cast valid; the result is
// null while there is no panel.
std::shared_ptr<choice_for_trade::choice_for_trade> pet_choice_for_trade::panel() const {
  return std::static_pointer_cast<choice_for_trade::choice_for_trade>(panel_);
}

bool pet_choice_for_trade::show(const std::any& in_arg) {
  // Both fields are checked before either is stored, so the slot and pet never come from different
  // records. A record with slot 1 and pet "7" as a string changes neither. The contains() tests
  // must precede the lookups, since indexing a const JSON object needs the key to exist.
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg);
      record && record->is_object() && record->contains("select_slot") && record->contains("selected_pet_index") &&
      (*record)["select_slot"].is_number_integer() && (*record)["selected_pet_index"].is_number_integer()) {
    select_slot_ = (*record)["select_slot"].get<int32_t>();
    selected_pet_index_ = (*record)["selected_pet_index"].get<int32_t>();
  }
  if (!popup::show(in_arg)) return false;
  return refresh();
}

bool pet_choice_for_trade::refresh() {
  // Without a panel nothing is refreshed and false is returned, which show() passes on; the stored
  // values remain for a later refresh.
  if (!panel_) return false;
  return panel()->refresh(select_slot_, selected_pet_index_);
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_CHOICE_FOR_TRADE, .make = make_window<pet_choice_for_trade>, .atlas_file = "pet_choice",
                  .atlas_folder = "contents/pet_choice/")

}  // namespace vesk::contents::pet::pet_choice_for_trade
