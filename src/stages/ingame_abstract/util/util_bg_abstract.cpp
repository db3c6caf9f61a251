/*
 * Picks one type at random from the list a derived picker supplies through get_enable_type_vec,
 * with a fallback when that list is null or empty.
 */
#include "stages/ingame_abstract/util/util_bg_abstract.h"

#include <cmath>

#include "platform/core/clock.h"

namespace vesk::stages::ingame_abstract::util {

int util_bg_abstract::refresh(int in_bg_type, int /*in_stage_lv*/, int in_excluded_type, bool /*in_is_boss_stage*/) {
  const auto vec = get_enable_type_vec(in_bg_type, in_excluded_type);
  if (!vec || vec->empty()) {
    // Nothing was left out, so the list was empty by itself and a second query would not help.
    if (in_excluded_type < 0) return -1;
    // The exclusion emptied the list: keep the current type when it is allowed at all.
    const auto all = get_enable_type_vec(in_bg_type, -1);
    return all && !all->empty() ? in_excluded_type : -1;
  }
  const double r = platform::random();
  auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(vec->size())));
  // Keeps the index inside the list should the random number reach 1; with 3 types, 0.5 gives
  // index 1.
  if (index >= vec->size()) index = vec->size() - 1;
  return (*vec)[index];
}

std::unique_ptr<util_bg_abstract::type_vec> util_bg_abstract::get_enable_type_vec(int /*in_bg_type*/,
                                                                                  int /*in_excluded_type*/) const {
  // Null makes refresh answer -1 for pickers that override neither method.
  return nullptr;
}

bool util_bg_abstract::push_enable_type_vec(type_vec* in_vec, int in_type, int in_excluded_type) {
  if (!in_vec || in_type == in_excluded_type) return false;
  in_vec->push_back(in_type);
  return true;
}

}  // namespace vesk::stages::ingame_abstract::util
