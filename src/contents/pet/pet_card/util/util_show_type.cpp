/*
 * Builds the list of pets that the arrows step through and converts between a pet and its position
 * in it. Both ways of filling the list go through append, which keeps negative indices out, so -1
 * is free to mean "none" in the lookups. place_arrows uses the same lookup to tell the arrows
 * where the shown pet stands.
 */
#include "contents/pet/pet_card/util/util_show_type.h"

#include <algorithm>

#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "ui/common/page_arrow.h"

namespace vesk::contents::pet::pet_card::util {

using ::vesk::obj::pet::logic::pet_enum;
using ::vesk::obj::pet::logic::data::local_data;

void util_show_type::append(const std::vector<int32_t>& in_source, int32_t in_except) {
  // Order and duplicates of the source are kept. The default in_except of -1 excludes nothing
  // further, as negatives are dropped anyway.
  for (const int32_t pet : in_source)
    if (pet >= 0 && pet != in_except) list_.push_back(pet);
}

bool util_show_type::refresh(int32_t in_show_type) {
  list_.clear();
  auto& table = local_data::getInstance();
  // The bounds include both ends of the star range; a lookup without a result adds nothing, so
  // refresh then answers false.
  const auto picks = [&](int32_t in_min, int32_t in_max) {
    if (const auto found = table.get_pick_enable_index_vec_using_min_max(in_min, in_max)) append(*found);
  };
  switch (in_show_type) {
    case pet_enum::CARD_SHOW_TYPE_HAVE:
      append(::vesk::obj::pet::logic::info::pet_info_manager::getInstance().index_vec());
      break;
    case pet_enum::CARD_SHOW_TYPE_ALL:
      // All pets but INDEX_AARON, the one exclusion among the show types.
      if (const auto all = table.get_all_index_vec()) append(*all, pet_enum::INDEX_AARON);
      break;
    case pet_enum::CARD_SHOW_TYPE_PARTY:
      // Always the current party of the normal set, whatever the card was opened for.
      if (const auto* party =
              ::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().get_party_data())
        append(*party);
      break;
    case pet_enum::CARD_SHOW_TYPE_PICK_NORMAL:
      picks(1, 3);
      break;
    case pet_enum::CARD_SHOW_TYPE_PICK_PREMIUM:
      picks(4, 5);
      break;
    case pet_enum::CARD_SHOW_TYPE_PICK_CHOICE:
      picks(1, 5);
      break;
    default:
      break;
  }
  return !list_.empty();
}

bool util_show_type::refresh_using_vec(const std::optional<std::vector<int32_t>>& in_pet_index_vec) {
  if (!in_pet_index_vec) return false;
  list_.clear();
  // For example {-1, 4, 2} becomes {4, 2}, while {-1} leaves the list empty and the answer false.
  append(*in_pet_index_vec);
  return !list_.empty();
}

int32_t util_show_type::get_pet_index(int32_t in_position) const {
  // In a list of three, position 3 gives -1, which card_popup::on_arrow takes as no step.
  if (in_position < 0 || in_position >= size()) return -1;
  return list_[static_cast<std::size_t>(in_position)];
}

int32_t util_show_type::get_item_index(int32_t in_pet_index) const {
  if (in_pet_index < 0) return -1;
  const auto it = std::find(list_.begin(), list_.end(), in_pet_index);
  return it == list_.end() ? -1 : static_cast<int32_t>(it - list_.begin());
}

void util_show_type::place_arrows(::vesk::ui::common::page_arrow& io_arrows, int32_t in_pet_index) const {
  const int32_t position = get_item_index(in_pet_index);
  // With {7, 3, 9} and pet 3 the arrows get position 1 of 3; with {7} alone they are hidden.
  if (size() < 2 || position < 0) {
    io_arrows.hide();
    return;
  }
  (void)io_arrows.set_info(position, size());
  io_arrows.show();
}

}  // namespace vesk::contents::pet::pet_card::util
