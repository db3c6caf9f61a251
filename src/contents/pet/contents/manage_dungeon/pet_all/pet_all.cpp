#include "contents/pet/contents/manage_dungeon/pet_all/pet_all.h"

#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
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
  if (const auto* dungeon = std::any_cast<int>(&in_data)) dungeon_index_ = *dungeon;
  (void)make_grid();
  return true;
}

pet_grid::make_data pet_all::entries() const {
  pet_grid::make_data out;
  if (const auto all = ::vesk::obj::pet::logic::data::local_data::getInstance().get_all_index_vec())
    for (int32_t pet : *all)
      if (pet >= 0) out.pets.push_back(pet);
  const int32_t dungeon = dungeon_index_;
  out.on_tap = [dungeon](int32_t in_pet) {
    auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
    if (::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet))
      (void)pets.show_card(in_pet, dungeon, -1, pet_enum::CARD_SHOW_TYPE_ALL);  // OWNED_OPENS
    else
      (void)pets.show_card_brief(in_pet, pet_enum::CARD_SHOW_TYPE_ALL);  // NOT_OWNED_OPENS
  };
  return out;
}

}  // namespace vesk::contents::pet::contents::manage_dungeon::pet_all
