/*
 * Holds the player's items in one bucket per type and the opponent's in a second, separate set of
 * buckets. An add clones the given item under a free inventory index, checks the clone against its
 * bucket, stores it, and only then saves and syncs if asked. Lookups by inventory index walk the
 * buckets, since the index alone does not tell the type. Bucket pointers handed out are owned by
 * the maps here, and a reset that rebuilds the player's buckets ends their life.
 */
#include "contents/equipment/logic/info/equipment_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/data/save_data_equipment.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_struct.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::info {

namespace {
constexpr int32_t DEFAULT_MAX = equipment_enum::DEFAULT_MAX_COUNT;

// Null stands for "no single group"; save_to_client() relies on that to fall back to writing all
// four.
data::save_data_equipment_abstract* group_of(int32_t in_type) {
  switch (in_type) {
    case equipment_enum::TYPE_WEAPON:
      return &data::save_data_weapon::getInstance();
    case equipment_enum::TYPE_SHIELD:
      return &data::save_data_shield::getInstance();
    case equipment_enum::TYPE_RING:
      return &data::save_data_ring::getInstance();
    case equipment_enum::TYPE_ARMOR:
      return &data::save_data_armor::getInstance();
    default:
      return nullptr;
  }
}

// The order in which all four item groups are written and reloaded.
constexpr int32_t ALL_GROUP_ORDER[] = {equipment_enum::TYPE_RING, equipment_enum::TYPE_ARMOR,
                                       equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_WEAPON};
}  // namespace

equipment_info_manager& equipment_info_manager::getInstance() {
  static equipment_info_manager instance;
  // The static initialiser runs once, after the instance has been built, so the reset callback is
  // registered a single time however often getInstance() is called. The callback can use the
  // instance without a capture because it has static storage.
  static const bool joined = vesk::platform::reset_registry::join([] {
    instance.items_ = make_buckets();
    instance.enemy_.clear();
    instance.max_count_ = DEFAULT_MAX;
    instance.last_item_.reset();
  });
  (void)joined;
  return instance;
}

equipment_info_manager::equipment_info_manager() : items_(make_buckets()), max_count_(DEFAULT_MAX) {}

equipment_info_manager::bucket_map equipment_info_manager::make_buckets() {
  bucket_map out;
  // TYPE_END is exclusive. Each type gets its bucket up front, so find() gives null only for a
  // type outside the range, or for the opponent's map before it is filled.
  for (int32_t type = equipment_enum::TYPE_START; type < static_cast<int32_t>(equipment_enum::TYPE_END); ++type)
    out.emplace(type, std::make_unique<equipment_info_struct>(type));
  return out;
}

equipment_info_struct* equipment_info_manager::find(const bucket_map& in_map, int32_t in_type) {
  auto it = in_map.find(in_type);
  return it == in_map.end() ? nullptr : it->second.get();
}

std::shared_ptr<equipment_info> equipment_info_manager::make_info(int32_t in_equipment_index) const {
  return stat_obj::make_rolled<equipment_info>(in_equipment_index);
}

int32_t equipment_info_manager::add_item_using_data_index(int32_t in_equipment_index, bool in_is_save,
                                                          bool in_is_send_server, bool in_is_force) {
  const auto record = data::local_data::getInstance().get_data(in_equipment_index);
  if (!record) return -1;
  return add_item_using_data(record.get(), in_is_save, in_is_send_server, in_is_force);
}

int32_t equipment_info_manager::add_item_using_data(const data::equipment_data* in_data, bool in_is_save,
                                                    bool in_is_send_server, bool in_is_force) {
  if (!in_data) return -1;
  const auto item = make_info(in_data->index());
  // add_item() takes the server flag before the save flag, the reverse of this method's order, so
  // the two are swapped here on purpose. The rolled item is only a source: it is dropped on return
  // and the inventory keeps its clone.
  return add_item(item.get(), in_is_send_server, in_is_save, in_is_force);
}

bool equipment_info_manager::is_push_enable(const equipment_info& in_item) const {
  const auto& record = in_item.data();
  if (!record) return false;
  // An item with no base record has type -1, finds no bucket and is refused even though its item
  // record exists.
  auto* bucket = find(items_, in_item.type());
  if (!bucket) return false;
  // Only unique records are limited to one; other records may be owned many times over.
  if (record->is_unique() && bucket->get_info_using_equipment_index(in_item.equipment_index())) return false;
  return true;
}

bool equipment_info_manager::is_add_enable(const data::equipment_data* in_data) const {
  if (!in_data || stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return false;
  // The probe carries inventory index -1 and is never stored; it exists so that the type and
  // record can be read by the same test that add_item() uses.
  const auto probe = std::make_shared<equipment_info>(-1, in_data->index());
  return is_push_enable(*probe);
}

int32_t equipment_info_manager::add_item(const equipment_info* in_item, bool in_is_send_server, bool in_is_save,
                                         bool in_is_force) {
  if (!in_item) return -1;
  if (!in_is_force && stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return -1;
  // The index is computed, not reserved: it becomes taken only by the push below, so a refused add
  // uses up nothing.
  const int32_t index = new_inventory_index();
  auto item = std::make_shared<equipment_info>(index, in_item->equipment_index());
  item->clone(in_item);
  // Force skips the capacity test above but not this one. Passing it also proves that the bucket
  // exists, which is why the result of find() is dereferenced unchecked on the next line.
  if (!is_push_enable(*item)) return -1;
  find(items_, item->type())->push_item(item);
  // Held weakly, so remembering the newest item does not keep it alive.
  last_item_ = item;
  if (in_is_save) save_to_client(item->type());
  if (in_is_send_server) vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  return index;
}

bool equipment_info_manager::remove_item(int32_t in_inventory_index, bool in_is_save) {
  if (in_inventory_index < 0) return false;
  for (auto& [type, bucket] : items_) {
    auto item = bucket->get_info_using_inventory_index(in_inventory_index);
    if (!item) continue;
    // Cleared explicitly, because another owner of the item could keep the weak pointer valid
    // after the item has left the inventory. The local shared pointer keeps the item alive through
    // the removal.
    if (last_item_.lock() == item) last_item_.reset();
    bucket->remove_item(in_inventory_index);
    if (in_is_save) save_to_client(type);
    return true;
  }
  return false;
}

std::shared_ptr<equipment_info> equipment_info_manager::get_info_using_inventory_index(
    int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  for (const auto& [type, bucket] : items_)
    if (auto item = bucket->get_info_using_inventory_index(in_inventory_index)) return item;
  return nullptr;
}

std::shared_ptr<equipment_info> equipment_info_manager::get_info_enemy_using_inventory_index(
    int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  // The opponent's indexes are a separate space: the same number may also name one of the player's
  // items, so the two lookups are not interchangeable.
  for (const auto& [type, bucket] : enemy_)
    if (auto item = bucket->get_info_using_inventory_index(in_inventory_index)) return item;
  return nullptr;
}

std::shared_ptr<equipment_info> equipment_info_manager::get_info_using_equipment_index(
    int32_t in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  // Several copies of one record may be owned; the answer is the first one found, not a particular
  // copy.
  for (const auto& [type, bucket] : items_)
    if (auto item = bucket->get_info_using_equipment_index(in_equipment_index)) return item;
  return nullptr;
}

bool equipment_info_manager::is_exist_equipment(int32_t in_equipment_index) const {
  const auto record = data::local_data::getInstance().get_data(in_equipment_index);
  if (!record) return false;
  // A throwaway item is built to learn the type, which comes from the base record, so that only
  // one bucket has to be searched.
  const equipment_info probe(-1, in_equipment_index);
  auto* bucket = find(items_, probe.type());
  return bucket && bucket->get_info_using_equipment_index(in_equipment_index) != nullptr;
}

bool equipment_info_manager::is_exist_equipment_using_base_data(int32_t in_base_index) const {
  for (const auto& [type, bucket] : items_)
    if (bucket->get_info_using_equipment_base_index(in_base_index)) return true;
  return false;
}

bool equipment_info_manager::is_exist_equipment_using_info(const equipment_info* in_item) const {
  if (!in_item) return false;
  auto* bucket = find(items_, in_item->type());
  return bucket && bucket->is_exist_item(in_item);
}

equipment_info_struct* equipment_info_manager::get_item(int32_t in_type) const { return find(items_, in_type); }

equipment_info_struct* equipment_info_manager::get_item_enemy(int32_t in_type) {
  // The map is filled whole or not at all, so testing for empty is enough.
  if (enemy_.empty()) enemy_ = make_buckets();
  return find(enemy_, in_type);
}

std::vector<equipment_info_struct*> equipment_info_manager::get_all_item() const {
  std::vector<equipment_info_struct*> out;
  for (const auto& [type, bucket] : items_) out.push_back(bucket.get());
  return out;
}

nlohmann::json equipment_info_manager::save_info(int32_t in_type) const {
  auto* bucket = find(items_, in_type);
  // An unknown type gives a JSON null, not an empty object.
  return bucket ? bucket->save() : nlohmann::json();
}

bool equipment_info_manager::load_info(int32_t in_type, const nlohmann::json* in_obj) {
  auto* bucket = find(items_, in_type);
  return bucket && bucket->load(in_obj);
}

bool equipment_info_manager::load_info_enemy(int32_t in_type, const nlohmann::json* in_obj) {
  // Goes through get_item_enemy() so that the buckets are made if this is the first load.
  auto* bucket = get_item_enemy(in_type);
  return bucket && bucket->load(in_obj);
}

bool equipment_info_manager::reset_enemy(int32_t in_type) {
  // Uses find() and so does not create buckets: before any opponent was loaded the answer is
  // false. The bucket object itself stays, and pointers to it remain valid.
  auto* bucket = find(enemy_, in_type);
  if (!bucket) return false;
  bucket->reset();
  return true;
}

bool equipment_info_manager::save_to_client(int32_t in_type, bool in_is_force) {
  if (auto* group = group_of(in_type)) {
    (void)group->save(in_is_force);
    return true;
  }
  // Each type in the order list has a case in group_of(), so the pointer is never null here.
  for (int32_t type : ALL_GROUP_ORDER) (void)group_of(type)->save(in_is_force);
  return true;
}

bool equipment_info_manager::load_from_client() {
  for (int32_t type : ALL_GROUP_ORDER) (void)group_of(type)->load();
  return true;
}

bool equipment_info_manager::save_etc(bool in_is_force) { return data::save_data_etc::getInstance().save(in_is_force); }

bool equipment_info_manager::set_max_count(int32_t in_value, bool in_need_save) {
  if (in_value < DEFAULT_MAX) return false;
  max_count_ = in_value;
  if (in_need_save) save_etc();
  return true;
}

bool equipment_info_manager::add_max_count() {
  // The capacity grows in steps of 20: 280 becomes 300, and at 300 the call is refused without a
  // write.
  if (max_count_ >= static_cast<int32_t>(equipment_enum::MAX_COUNT)) return false;
  max_count_ += equipment_enum::ADD_MAX_COUNT;
  save_etc();
  return true;
}

int32_t equipment_info_manager::total_size() const {
  int32_t total = 0;
  for (const auto& [type, bucket] : items_) total += bucket->size();
  return total;
}

int32_t equipment_info_manager::last_item_inventory_index() const {
  // Gives -1 when nothing was added yet, or when the newest item has been removed or destroyed.
  const auto item = last_item_.lock();
  return item ? item->inventory_index() : -1;
}

int32_t equipment_info_manager::new_inventory_index() const {
  std::vector<int32_t> used;
  for (const auto& [type, bucket] : items_) bucket->push_inventory_idx(used);
  // Negative values mean "no index" and would shift the position test below, so they are dropped
  // first.
  used.erase(std::remove_if(used.begin(), used.end(), [](int32_t v) { return v < 0; }), used.end());
  if (used.empty()) return 0;
  std::sort(used.begin(), used.end());
  // Duplicates must go too: with 0, 0, 1 the second 0 would sit at position 1 and make index 1
  // look free while it is held.
  used.erase(std::unique(used.begin(), used.end()), used.end());
  // In a sorted list without gaps each value equals its position, so the first mismatch is the
  // lowest free index. For 0, 1, 3 position 2 holds 3 and the answer is 2; for 0, 1, 2 nothing
  // differs and the size, 3, is returned.
  for (std::size_t pos = 0; pos < used.size(); ++pos)
    if (used[pos] != static_cast<int32_t>(pos)) return static_cast<int32_t>(pos);
  return static_cast<int32_t>(used.size());
}

bool equipment_info_manager::check_exception() {
  bool changed = false;
  // The loop does not stop at the first change, so the remaining buckets are repaired as well
  // before the single save.
  for (auto& [type, bucket] : items_)
    if (bucket->check_exception()) changed = true;
  if (changed) save_to_client(-1);
  return changed;
}

bool equipment_info_manager::reset(bool in_need_save) {
  // Replacing the map destroys the old buckets, so pointers from get_item() or get_all_item() must
  // not be kept across this call. The opponent's buckets are left as they are.
  items_ = make_buckets();
  max_count_ = DEFAULT_MAX;
  last_item_.reset();
  if (in_need_save) {
    // Type -1 selects all four item groups; the capacity is stored apart from them and needs the
    // second write.
    save_to_client(-1);
    save_etc();
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::info
