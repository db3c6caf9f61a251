/*
 * Sorts pet indices by one number per pet. order_pets asks key_of once for each pet, sorts the
 * (key, index) pairs by key alone and writes the indices back, so the comparison does no lookups.
 * The result has the same pets as the input, and an empty list comes back empty.
 */
#include "contents/pet/contents/pet_grid/pet_order.h"

#include <algorithm>

#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "ui/common/align_btn/align_btn_pet.h"

namespace vesk::contents::pet::contents::pet_grid {

namespace {

using sort_kind = ::vesk::ui::common::align_btn::align_btn_pet;

// A pet without an info counts as 0 for the kinds read from it, so unowned pets come last in a
// descending order of positive values. DPS also needs the info's stat to be present.
double key_of(int32_t in_pet, int in_kind) {
  const auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet);
  switch (in_kind) {
    case sort_kind::TYPE_DPS:
      return info && info->stat() ? info->stat()->dps() : 0;
    case sort_kind::TYPE_LV:
      return info ? info->level() : 0;
    case sort_kind::TYPE_REINFORCEMENT_LV:
      return info ? info->reinforcement_lv() : 0;
    case sort_kind::TYPE_TRANSCEDENCE_LV:
      return info ? info->transcedence_lv() : 0;
    case sort_kind::TYPE_CARD_COUNT:
      return info ? info->card_count() : 0;
    case sort_kind::TYPE_HAVE:
      return info ? 1 : 0;
    case sort_kind::TYPE_STAR_ORIGIN: {
      const auto row = ::vesk::obj::pet::logic::pet_manager::getInstance().get_data(in_pet);
      return row ? row->star() : 0;
    }
    default: {
      if (info) return info->star();
      const auto row = ::vesk::obj::pet::logic::pet_manager::getInstance().get_data(in_pet);
      return row ? row->star() : 0;
    }
  }
}

}  // namespace

std::vector<int32_t> order_pets(std::vector<int32_t> in_pets,
                                const ::vesk::ui::common::align_btn::obj::align_data& in_align) {
  std::vector<std::pair<double, int32_t>> keyed;
  keyed.reserve(in_pets.size());
  for (int32_t pet : in_pets) keyed.emplace_back(key_of(pet, in_align.type()), pet);
  const bool descending = in_align.sort() != 0;
  // Both directions compare strictly instead of reversing an ascending result, which would flip
  // ties. Pets 10, 11, 12 with stars 3, 5, 3 give 11, 10, 12 descending and 10, 12, 11 ascending.
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& in_a, const auto& in_b) {
    return descending ? in_a.first > in_b.first : in_a.first < in_b.first;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) in_pets[i] = keyed[i].second;
  return in_pets;
}

}  // namespace vesk::contents::pet::contents::pet_grid
