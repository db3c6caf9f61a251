/*
 * Orders pet records by one number each: key turns a record and a sort kind into a double, and
 * align_pet sorts by those numbers and writes the records back into the caller's list. A pet
 * without an owned record still gets a key, so owned and unowned pets can share one list.
 */
#include "contents/pet/contents/manage/util_align.h"

#include <algorithm>

#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/common/align_btn/obj/align_data.h"

namespace vesk::contents::pet::contents::manage {

using btn = ::vesk::ui::common::align_btn::align_btn_pet;

double util_align::key(const pet_align_data& in_data, int in_type) {
  auto* info = in_data.info;
  switch (in_type) {
    case btn::TYPE_STAR: {
      if (info) return info->star();
      // Star is the one kind with a value for an unowned pet, read from the pet's table row; a
      // missing row counts as 0.
      const auto row = ::vesk::obj::pet::logic::pet_manager::getInstance().get_data(in_data.pet_index);
      return row ? row->star() : 0;
    }
    case btn::TYPE_DPS:
      if (!info) return 0;
      (void)info->refresh_stat(false, -1, -1, 1);
      return info->stat() ? info->stat()->dps() : 0;
    case btn::TYPE_LV:
      return info ? info->level() : 0;
    case btn::TYPE_REINFORCEMENT_LV:
      return info ? info->reinforcement_lv() : 0;
    case btn::TYPE_TRANSCEDENCE_LV:
      return info ? info->transcedence_lv() : 0;
    case btn::TYPE_HAVE:
      return info ? 1 : 0;
    case btn::TYPE_CARD_COUNT:
      return info ? info->card_count() : 0;
    // An unknown kind gives equal keys, which leaves the list in index order.
    default:
      return 0;
  }
}

void util_align::align_pet(std::vector<pet_align_data>& io_list,
                           const ::vesk::ui::common::align_btn::obj::align_data& in_align) {
  // Keys first: the DPS key rebuilds a pet's stats, once per pet and not per comparison.
  std::vector<std::pair<double, pet_align_data>> keyed;
  keyed.reserve(io_list.size());
  for (const auto& entry : io_list) keyed.emplace_back(key(entry, in_align.type()), entry);
  const bool descending = in_align.sort() != 0;
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    // The direction applies to the key alone: with descending stars, pets 12 and 7 at star 5 come
    // out as 7, 12, both after a pet at star 6.
    if (a.first != b.first) return descending ? a.first > b.first : a.first < b.first;
    return a.second.pet_index < b.second.pet_index;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) io_list[i] = keyed[i].second;
}

}  // namespace vesk::contents::pet::contents::manage
