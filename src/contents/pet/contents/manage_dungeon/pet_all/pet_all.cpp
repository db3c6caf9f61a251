/*
 * Lists the whole pet table and routes a tap by ownership. set_info keeps the dungeon index and
 * rebuilds the grid, whose contents come from entries. The tap call passes the pet to open_tapped
 * with one of two join names, and the card argument methods later read that pet back through
 * tapped_pet.
 */
#include "contents/pet/contents/manage_dungeon/pet_all/pet_all.h"

#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/align_btn/align_btn_pet.h"

namespace vesk::contents::pet::contents::manage_dungeon::pet_all {

using ::vesk::obj::pet::logic::pet_enum;

std::shared_ptr<pet_all> pet_all::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pet_all>(in_atlas);
  out->construct();
  return out;
}

pet_all::pet_all(std::shared_ptr<platform::texture_atlas> in_atlas)
    : grid_page(TYPE, std::move(in_atlas), ::vesk::ui::common::align_btn::align_btn_pet::SHOW_TYPE_ALL) {}

bool pet_all::set_info(const std::any& in_data) {
  // any_cast matches the exact type, so anything but an int leaves the earlier index in place
  // while the grid is still rebuilt.
  if (const auto* dungeon = std::any_cast<int>(&in_data)) dungeon_index_ = *dungeon;
  (void)make_grid();
  return true;
}

pet_grid::make_data pet_all::entries() const {
  pet_grid::make_data out;
  // A null table vector gives an empty grid, and negative indexes are left out.
  if (const auto all = ::vesk::obj::pet::logic::data::local_data::getInstance().get_all_index_vec())
    for (int32_t pet : *all)
      if (pet >= 0) out.pets.push_back(pet);
  // The grid keeps the call, so it holds the page weakly.
  out.on_tap = platform::weak_call(
      std::static_pointer_cast<const pet_all>(shared_from_this()), [](const pet_all& in_self, int32_t in_pet) {
        // Ownership is looked up at the tap, not when the grid is made, so a pet gained in between
        // opens the full card.
        const bool owned = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet) != nullptr;
        in_self.open_tapped(in_pet, owned ? OWNED_JOIN : NOT_OWNED_JOIN);
      });
  out.joins = {OWNED_JOIN, NOT_OWNED_JOIN};
  return out;
}

std::any pet_all::tapped_card_arg() const {
  return ::vesk::obj::pet::logic::pet_manager::card_arg(tapped_pet(), dungeon_index_, -1, pet_enum::CARD_SHOW_TYPE_ALL);
}

std::any pet_all::tapped_brief_arg() const {
  return ::vesk::obj::pet::logic::pet_manager::card_brief_arg(tapped_pet(), pet_enum::CARD_SHOW_TYPE_ALL);
}

}  // namespace vesk::contents::pet::contents::manage_dungeon::pet_all
