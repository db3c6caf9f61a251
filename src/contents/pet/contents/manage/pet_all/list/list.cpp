/*
 * Fills the grid with the whole pet table, using the owned list's row type and data structs. Each
 * make gathers the pets with their owned records, sorts them, wraps them as row data and puts the
 * scroll position back after the fill.
 */
#include "contents/pet/contents/manage/pet_all/list/list.h"

#include <vector>

#include "contents/pet/contents/manage/pet_have/list/item.h"
#include "contents/pet/contents/manage/pet_have/list/list.h"
#include "contents/pet/contents/manage/util_align.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"

namespace vesk::contents::pet::contents::manage::pet_all::list {

using row = pet_have::list::item;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP, 0, START_Y) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<row>(in_atlas, this);
}

// Data of another type is turned away before the grid is touched.
bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* data = std::any_cast<pet_have::list::make_data>(&in_data);
  if (!data) return false;
  const double keep = offset();
  std::vector<pet_align_data> pets;
  // With no index list the grid is filled with no rows, and make still returns true.
  if (const auto all = ::vesk::obj::pet::logic::data::local_data::getInstance().get_all_index_vec())
    for (int32_t pet : *all)
      if (pet >= 0) pets.push_back({pet, ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet)});
  util_align::align_pet(pets, data->align);
  std::vector<std::any> entries;
  for (const auto& pet : pets)
    entries.emplace_back(pet_have::list::item_info{pet.pet_index, data->party_index,
                                                   ::vesk::obj::pet::logic::pet_enum::CARD_SHOW_TYPE_ALL});
  fill(in_atlas, entries);
  // Moves by what the fill changed: with an offset of -120 before and 0 after, back is -120. The
  // cast drops fractions, so a difference under one pixel moves nothing.
  if (const auto back = static_cast<int32_t>(keep - offset()); back != 0) move(0, back);
  return true;
}

}  // namespace vesk::contents::pet::contents::manage::pet_all::list
