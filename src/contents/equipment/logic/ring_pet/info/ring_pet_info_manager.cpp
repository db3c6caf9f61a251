/*
 * Keeps the player's ring pets in one list and a PvP opponent's in another, and turns them into
 * and out of JSON. The add methods funnel into add_item, which picks a free index, stores a copy,
 * then saves and syncs when asked. Both loads go through fill, which builds a complete new list
 * before it replaces the old one, so a refused record changes no item. The capacity is kept here
 * as well but is saved as a group of its own, through ring_pet_etc_owner.
 */
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/save_data/save_group_impl.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/data/save_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "logic/save_data/save_data_manager.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::contents::equipment::logic::ring_pet {
namespace info {

ring_pet_info_manager& ring_pet_info_manager::getInstance() {
  static ring_pet_info_manager instance;
  // A function-local static runs its initializer once, so clear joins the reset registry on the
  // first call and is not added again by later ones.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Back to the state of a fresh process, with nothing saved. Unlike reset it also drops the
// opponent's list, so data_enemy() holds no value until the next load_info_enemy.
void ring_pet_info_manager::clear() {
  items_.clear();
  enemy_.reset();
  max_count_ = ring_pet_enum::DEFAULT_MAX_COUNT;
  last_item_.reset();
}

std::shared_ptr<ring_pet_info> ring_pet_info_manager::make_info(int32_t in_ring_pet_index) const {
  return stat_obj::make_rolled<ring_pet_info>(in_ring_pet_index);
}

int32_t ring_pet_info_manager::add_item_using_data_index(int32_t in_ring_pet_index, bool in_is_save,
                                                         bool in_is_send_server, bool in_is_force) {
  const auto item = make_info(in_ring_pet_index);
  // An index without a kind behind it is refused here; add_item itself does not look at the kind.
  if (!item || !item->data()) return -1;
  // add_item takes the server flag before the save flag, the reverse of this method's own order,
  // so the two are swapped on purpose.
  return add_item(item.get(), in_is_send_server, in_is_save, in_is_force);
}

int32_t ring_pet_info_manager::add_item_using_data(const data::ring_pet_data* in_data, bool in_is_save,
                                                   bool in_is_send_server, bool in_is_force) {
  if (!in_data) return -1;
  return add_item_using_data_index(in_data->index(), in_is_save, in_is_send_server, in_is_force);
}

// Sorted indices without a gap equal their positions, so the first mismatch is the lowest free
// one: 0, 1, 3 gives 2, while 0, 1, 2 gives 3 and an empty inventory 0. This relies on the held
// indices being unique and not negative, which add_item and fill keep.
int32_t ring_pet_info_manager::new_inventory_index() const {
  std::vector<int32_t> used = index_vec();
  std::sort(used.begin(), used.end());
  for (std::size_t p = 0; p < used.size(); ++p)
    if (used[p] != static_cast<int32_t>(p)) return static_cast<int32_t>(p);
  return static_cast<int32_t>(used.size());
}

int32_t ring_pet_info_manager::add_item(const ring_pet_info* in_item, bool in_is_send_server, bool in_is_save,
                                        bool in_is_force) {
  if (!in_item) return -1;
  // At 100 of 100 a plain add is refused; a forced one goes through and leaves total_size() above
  // the capacity.
  if (!in_is_force && total_size() >= max_count_) return -1;
  const int32_t index = new_inventory_index();
  // The inventory keeps its own object, so the caller's item may be a temporary, as it is in
  // add_item_using_data_index.
  auto item = std::make_shared<ring_pet_info>(index, in_item->ring_pet_index());
  item->clone(in_item);
  items_.push_back(item);
  last_item_ = item;
  if (in_is_save) save();
  if (in_is_send_server) vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  return index;
}

bool ring_pet_info_manager::remove_item(int32_t in_inventory_index, bool in_is_save) {
  const auto it = std::find_if(items_.begin(), items_.end(), [in_inventory_index](const auto& item) {
    return item->inventory_index() == in_inventory_index;
  });
  if (in_inventory_index < 0 || it == items_.end()) return false;
  // The weak pointer does not expire while somebody else still holds the removed item, so it is
  // dropped by hand. This must come before the erase, which invalidates the iterator.
  if (last_item_.lock() == *it) last_item_.reset();
  items_.erase(it);
  if (in_is_save) save();
  return true;
}

std::shared_ptr<ring_pet_info> ring_pet_info_manager::find(const item_vec& in_items, int32_t in_inventory_index) {
  // Items that were only rolled, not stored, carry -1, so a negative index never names an
  // inventory item.
  if (in_inventory_index < 0) return nullptr;
  for (const auto& item : in_items)
    if (item->inventory_index() == in_inventory_index) return item;
  return nullptr;
}

std::shared_ptr<ring_pet_info> ring_pet_info_manager::get_info_using_inventory_index(int32_t in_inventory_index) const {
  return find(items_, in_inventory_index);
}

std::shared_ptr<ring_pet_info> ring_pet_info_manager::get_info_enemy_using_inventory_index(
    int32_t in_inventory_index) const {
  return enemy_ ? find(*enemy_, in_inventory_index) : nullptr;
}

// First means first in the list: key order after a load, with later additions at the back even
// when they fill a lower index.
std::shared_ptr<ring_pet_info> ring_pet_info_manager::get_info_using_equipment_index(int32_t in_ring_pet_index) const {
  for (const auto& item : items_)
    if (item->ring_pet_index() == in_ring_pet_index) return item;
  return nullptr;
}

bool ring_pet_info_manager::check_exception() {
  bool changed = false;
  // The call stands left of the || so that each item is repaired; the other way round, the first
  // change would skip all the items after it.
  for (const auto& item : items_) changed = item->check_exception() || changed;
  if (changed) save();
  return changed;
}

bool ring_pet_info_manager::set_max_count(int32_t in_value, bool in_need_save) {
  if (in_value < ring_pet_enum::DEFAULT_MAX_COUNT) return false;
  max_count_ = in_value;
  if (in_need_save) save_etc();
  return true;
}

bool ring_pet_info_manager::add_max_count() {
  // The bound is tested before the step: 280 grows to 300, and the next call is refused.
  if (max_count_ >= ring_pet_enum::MAX_COUNT) return false;
  max_count_ += ring_pet_enum::ADD_MAX_COUNT;
  save_etc();
  return true;
}

bool ring_pet_info_manager::save() { return data::save_data::getInstance().save(); }

bool ring_pet_info_manager::save_etc() { return data::save_data_etc::getInstance().save(); }

// Empties the player's own side only; the opponent's list stays as it is.
bool ring_pet_info_manager::reset(bool in_need_save) {
  items_.clear();
  max_count_ = ring_pet_enum::DEFAULT_MAX_COUNT;
  last_item_.reset();
  if (in_need_save) {
    save();
    save_etc();
  }
  return true;
}

nlohmann::json ring_pet_info_manager::save_info() const {
  // fill reads the empty array back as an empty inventory.
  if (items_.empty()) return nlohmann::json::array();
  nlohmann::json out = nlohmann::json::object();
  for (const auto& item : items_) out[std::to_string(item->inventory_index())] = item->save();
  return out;
}

// Reads in three passes: load the records, give indices to those that lost theirs, then merge
// duplicates. No value at all counts as an empty inventory, not as a failure.
bool ring_pet_info_manager::fill(item_vec& out_items, const nlohmann::json* in_value) {
  if (!in_value || in_value->is_null()) {
    out_items.clear();
    return true;
  }
  // Nothing is stored as an empty list; any other kind is no record of ring pets.
  if (in_value->is_array() && in_value->empty()) {
    out_items.clear();
    return true;
  }
  if (!in_value->is_object()) return false;
  // A ring pet under a key that is no index, or whose fields are of the wrong kinds,
  // makes the whole group unreadable: it is kept aside, never saved or uploaded without
  // that ring pet. An id the table does not know is kept as it is.
  const auto entries = equipment::logic::util::strict_indexed_entries(*in_value);
  if (!entries) return false;
  // Keys in numeric order: the order drives the inventory lists and first-match lookups.
  std::vector<std::pair<std::shared_ptr<ring_pet_info>, bool>> loaded;
  // Collects the stored indices of all records before any free one is handed out, so a record read
  // later cannot lose its index to a damaged one.
  std::set<int32_t> taken;
  for (const auto& [key, record] : *entries) {
    auto item = std::make_shared<ring_pet_info>(-1, -1);
    if (!item->load(record)) return false;
    // Tells a lost index, which is mended below, from a stored negative one, which refuses the
    // whole group.
    const bool has_index = record->contains("in_i");
    if (has_index) {
      if (item->inventory_index() < 0) return false;
      taken.insert(item->inventory_index());
    }
    loaded.emplace_back(std::move(item), has_index);
  }
  // A damaged record that lost its inventory index takes the lowest index no other ring
  // pet holds, so that it replaces none of them.
  for (auto& [item, has_index] : loaded) {
    if (has_index) continue;
    int32_t free = 0;
    while (taken.count(free) > 0) ++free;
    // Marked as taken at once for the next damaged record: with 0 and 2 stored and two records
    // without an index, the first gets 1 and the second 3.
    taken.insert(free);
    item->set_inventory_index(free);
    platform::trace("ring_pet_info_manager",
                    "a ring pet without its inventory index takes the free index " + std::to_string(free));
  }
  item_vec read;
  for (auto& entry : loaded) {
    // A named variable, not a structured binding: clang before 16 cannot capture those.
    const auto& item = entry.first;
    // Two records may name the same index. The later one replaces the earlier in its place in the
    // list, which keeps the indices unique.
    const auto same = std::find_if(read.begin(), read.end(), [&item](const auto& held) {
      return held->inventory_index() == item->inventory_index();
    });
    if (same != read.end()) {
      *same = item;
    } else {
      read.push_back(item);
    }
  }
  // The caller's list is touched only here, after the last point that can refuse the record.
  out_items = std::move(read);
  return true;
}

bool ring_pet_info_manager::load_info(const nlohmann::json* in_value) {
  if (!fill(items_, in_value)) return false;
  // The old items are gone from the list, but one may live on in other hands, so the last addition
  // is forgotten explicitly.
  last_item_.reset();
  return true;
}

bool ring_pet_info_manager::load_info_enemy(const nlohmann::json* in_value) {
  // The list is made before reading, so even a refused first load leaves an empty opponent list
  // instead of none.
  if (!enemy_) enemy_.emplace();
  return fill(*enemy_, in_value);
}

// Empties the list but keeps it present; false means that no opponent list exists.
bool ring_pet_info_manager::reset_enemy() {
  if (!enemy_) return false;
  enemy_->clear();
  return true;
}

int32_t ring_pet_info_manager::last_item_inventory_index() const {
  const auto item = last_item_.lock();
  return item ? item->inventory_index() : -1;
}

std::vector<int32_t> ring_pet_info_manager::index_vec() const {
  std::vector<int32_t> out;
  out.reserve(items_.size());
  for (const auto& item : items_) out.push_back(item->inventory_index());
  return out;
}

// Holds no state of its own. It gives the capacity group a load_info and save_info pair, since the
// inventory's own pair already serves the items.
ring_pet_etc_owner& ring_pet_etc_owner::getInstance() {
  static ring_pet_etc_owner instance;
  return instance;
}

bool ring_pet_etc_owner::load_info(const nlohmann::json* in_value) {
  // A missing or non-numeric capacity reads as the starting one; a stored number below
  // 100 is refused and leaves the capacity as it is.
  int32_t value = ring_pet_enum::DEFAULT_MAX_COUNT;
  // Clamped while still a double, because casting one outside the int32_t range is undefined. A
  // stored 150.7 becomes 150, 1e12 becomes INT32_MAX, and -5 becomes -1, which set_max_count
  // refuses.
  if (in_value && in_value->is_number())
    value = static_cast<int32_t>(std::clamp(in_value->get<double>(), -1.0, static_cast<double>(INT32_MAX)));
  (void)ring_pet_info_manager::getInstance().set_max_count(value, false);
  return true;
}

nlohmann::json ring_pet_etc_owner::save_info() const { return ring_pet_info_manager::getInstance().max_count(); }

}  // namespace info

}  // namespace vesk::contents::equipment::logic::ring_pet

// Instantiates getInstance for both groups here, where the template bodies and the owners are
// complete types.
template vesk::contents::equipment::logic::ring_pet::data::save_data&
vesk::contents::equipment::logic::ring_pet::data::save_data::getInstance();
template vesk::contents::equipment::logic::ring_pet::data::save_data_etc&
vesk::contents::equipment::logic::ring_pet::data::save_data_etc::getInstance();
