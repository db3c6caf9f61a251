/*
 * Fills a grid with the owned pets that a party leaves free. free_pets does the filtering for both
 * make and idle_pet_count, so the grid and the count agree on which pets are idle. make then sorts
 * them, turns them into entries and restores the scroll position after the refill.
 */
#include "contents/pet/contents/manage/pet_have/list/list.h"

#include <vector>

#include "contents/pet/contents/manage/pet_have/list/item.h"
#include "contents/pet/contents/manage/util_align.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "ui/common/pic/pic_pet.h"

namespace vesk::contents::pet::contents::manage::pet_have::list {

using ::vesk::obj::pet::logic::info::pet_info_manager;
using ::vesk::obj::pet::logic::party_info::pet_party_info_manager;

namespace {
// The owned pets free of the party, in the order they were taken.
std::vector<pet_align_data> free_pets(int32_t in_party_index) {
  std::vector<pet_align_data> out;
  auto& owned = pet_info_manager::getInstance();
  for (int32_t pet : owned.index_vec()) {
    // With pets 3, 7 and 9 owned and 7 in the party, 3 and 9 remain, in that order.
    if (pet < 0 || pet_party_info_manager::getInstance().is_party(pet, in_party_index)) continue;
    // The info pointer is borrowed from the manager and goes no further than the sort: the entries
    // made later carry only the index.
    if (auto* info = owned.get_item(pet)) out.push_back({pet, info});
  }
  return out;
}
}  // namespace

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP, 0, START_Y) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

int list::idle_pet_count(int32_t in_party_index) { return static_cast<int>(free_pets(in_party_index).size()); }

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* data = std::any_cast<make_data>(&in_data);
  if (!data) return false;
  // Must be read before fill. If the offset was -120 and fill leaves it at 0, the list is moved by
  // -120 afterwards; the cast drops fractions, so a difference below 1 moves nothing.
  const double keep = offset();
  auto pets = free_pets(data->party_index);
  util_align::align_pet(pets, data->align);
  std::vector<std::any> entries;
  for (const auto& pet : pets)
    if (pet.pet_index >= 0)
      entries.emplace_back(
          item_info{pet.pet_index, data->party_index, ::vesk::obj::pet::logic::pet_enum::CARD_SHOW_TYPE_HAVE});
  fill(in_atlas, entries);
  // Back to where it stood through the list's own move, which keeps the content inside
  // its bounds and re-seats the row sprites.
  if (const auto back = static_cast<int32_t>(keep - offset()); back != 0) move(0, back);
  return true;
}

std::shared_ptr<platform::display_object> list::get_enable_item_pic() const {
  // Cells that are not an item or hold no pet are passed over, so the answer is the first real pet
  // in index order.
  for (int i = 0; i < static_cast<int>(info_index()); ++i)
    if (auto row = std::dynamic_pointer_cast<item>(get_item(i)); row && row->pet_index() >= 0) return row->pic();
  return nullptr;
}

}  // namespace vesk::contents::pet::contents::manage::pet_have::list
