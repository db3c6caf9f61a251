/*
 * Lists the owned pets that can fill one trade slot. refresh() stores the slot and the pet already
 * picked, sets the title from the slot and rebuilds the grid, for which entries() filters the
 * owned pets against that picked pet. Tile taps go through the same join as in the other choice
 * panel.
 */
#include "contents/pet/pet_choice_for_trade/choice_for_trade/choice_for_trade.h"

#include <string>

#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/align_btn/align_btn_pet.h"

namespace vesk::contents::pet::pet_choice_for_trade::choice_for_trade {

using sort_kind = ::vesk::ui::common::align_btn::align_btn_pet;
using ::vesk::logic::lang::lang_manager;
using ::vesk::obj::pet::logic::pet_manager;

std::shared_ptr<choice_for_trade> choice_for_trade::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<choice_for_trade>(in_atlas);
  // Kept out of the constructor because shared_from_this() needs an owning shared pointer first.
  out->construct();
  return out;
}

choice_for_trade::choice_for_trade(std::shared_ptr<platform::texture_atlas> in_atlas)
    : choice_panel(0, std::move(in_atlas), sort_kind::SHOW_TYPE_RESET, sort_kind::TYPE_TRANSCEDENCE_LV) {}

bool choice_for_trade::refresh(int32_t in_select_slot, int32_t in_selected_pet_index) {
  select_slot_ = in_select_slot;
  // Both values are stored before the grid is rebuilt, because entries() reads the picked pet from
  // the member.
  selected_pet_index_ = in_selected_pet_index;
  // Named after the slot it fills, as the reset tab's buttons name it ("첫 번째 용병 선택").
  auto& texts = lang_manager::getInstance();
  // Slot 0 is titled with PET_RESET_SLOT_1 and slot 1 with PET_RESET_SLOT_2. Another value, such
  // as the initial -1, gives no key and falls back to the general PET_CHOICE title.
  const char* slot_key = in_select_slot == 0 ? "PET_RESET_SLOT_1" : in_select_slot == 1 ? "PET_RESET_SLOT_2" : nullptr;
  set_title(slot_key ? lang_manager::fill(texts.get_text_using_str("PET_CHOICE_FOR_TRADE_TITLE"),
                                          {texts.get_text_using_str(slot_key)})
                     : texts.get_text_using_str("PET_CHOICE"));
  (void)make_grid();
  return true;
}

contents::pet_grid::make_data choice_for_trade::entries() const {
  contents::pet_grid::make_data out;
  auto& pets = pet_manager::getInstance();
  auto& owned = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  // This is the base star, not the current one: the filter below tests the current star against
  // STAR_MIN but compares base stars between the two pets.
  const int32_t selected_star = pets.get_star_origin(selected_pet_index_);
  for (int32_t pet : owned.index_vec()) {
    if (pet < 0 || pet == selected_pet_index_) continue;
    const auto* info = owned.get_item(pet);
    // A pet now at 4 stars is dropped and one at 5 stays. The null test on info has to come first,
    // and a pet without table data is skipped as well.
    if (!info || info->star() < STAR_MIN || !pets.get_data(pet)) continue;
    // A base star below 1 for the picked pet switches the range test off, so pets of differing
    // base stars are listed together.
    if (selected_star >= 1 && !pet_manager::is_star_origin_range_same(selected_star, pets.get_star_origin(pet)))
      continue;
    out.pets.push_back(pet);
  }
  // A tap lands while the panel stands; the grid keeps the call, so it holds the panel weakly.
  out.on_tap = platform::weak_call(
      std::static_pointer_cast<const choice_for_trade>(shared_from_this()),
      [](const choice_for_trade& in_self, int32_t in_pet) { in_self.open_tapped(in_pet, TILE_JOIN); });
  out.joins = {TILE_JOIN};
  return out;
}

}  // namespace vesk::contents::pet::pet_choice_for_trade::choice_for_trade
