/*
 * Stores granted goods in memory: item lists by type, counts by type and index, and a set of
 * costumes. Unknown keys read as empty or 0 without creating an entry, and adding answers whether
 * the good was accepted.
 */
#include "obj/reward/logic/util/reward_owner_stand_in.h"

#include <algorithm>

#include "platform/core/reset_registry.h"

namespace vesk::obj::reward::logic::util {

reward_owner_stand_in& reward_owner_stand_in::getInstance() {
  static reward_owner_stand_in instance;
  // A static initializer runs once, so the reset hook is joined once however often the instance is
  // asked for.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool reward_owner_stand_in::check_inventory_max(int32_t in_type) const {
  return static_cast<int32_t>(items(in_type).size()) >= inventory_max;
}

// is_unique stays false here; a caller that wants the duplicate test sets it before
// take_item_info.
std::shared_ptr<reward_owner_stand_in::item_info> reward_owner_stand_in::make_info(int32_t in_type,
                                                                                   int32_t in_index) const {
  if (in_index < 0) return nullptr;
  auto info = std::make_shared<item_info>();
  info->type = in_type;
  info->index = in_index;
  return info;
}

bool reward_owner_stand_in::take_item_info(const item_info& in_info, bool in_is_force) {
  auto& list = items_[in_info.type];
  // At 100 items with the default capacity, an unforced take is refused and a forced one makes
  // 101.
  if (!in_is_force && static_cast<int32_t>(list.size()) >= inventory_max) return false;
  // Force does not lift this test: a unique item whose index is already in the list is refused
  // either way.
  if (in_info.is_unique &&
      std::any_of(list.begin(), list.end(), [&](const item_info& i) { return i.index == in_info.index; }))
    return false;
  list.push_back(in_info);  // a copy: the prepared info stays the caller's
  return true;
}

const std::vector<reward_owner_stand_in::item_info>& reward_owner_stand_in::items(int32_t in_type) const {
  static const std::vector<item_info> none;
  auto it = items_.find(in_type);
  return it == items_.end() ? none : it->second;
}

bool reward_owner_stand_in::add_count(int32_t in_type, int32_t in_index, int32_t in_count) {
  if (in_count < 1 || in_index < 0) return false;
  // A new key starts at 0, so adding 3 and then 2 gives 5.
  counts_[{in_type, in_index}] += in_count;
  return true;
}

int32_t reward_owner_stand_in::count(int32_t in_type, int32_t in_index) const {
  auto it = counts_.find({in_type, in_index});
  return it == counts_.end() ? 0 : it->second;
}

bool reward_owner_stand_in::add_costume(int32_t in_costume_index) {
  return in_costume_index >= 0 && costumes_.insert(in_costume_index).second;
}

// Also puts inventory_max back to its default of 100.
void reward_owner_stand_in::clear() { *this = reward_owner_stand_in(); }

}  // namespace vesk::obj::reward::logic::util
