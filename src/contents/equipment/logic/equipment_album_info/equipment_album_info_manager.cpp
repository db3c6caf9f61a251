/*
 * Keeps two item stores behind one process-wide object: the player's album, which exists from
 * construction on, and the opponent's, which is created by the first load_info_enemy(). Adding
 * copies the given item under a fresh album index, and the save and upload follow only when the
 * caller asks for them. Lookups go straight to the stores, and those on the opponent's side answer
 * null while that store is absent. Changes to the opponent's store are not saved here.
 */
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "contents/equipment/logic/data/save_data_album.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_struct.h"
#include "logic/save_data/save_data_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::equipment_album_info {

equipment_album_info_manager& equipment_album_info_manager::getInstance() {
  static equipment_album_info_manager instance;
  // The opponent's copy goes with the player's album: a reset of the process must not
  // leave the last opponent's pages behind.
  static const bool joined = vesk::platform::reset_registry::join([] {
    // items_ is emptied in place because the other methods dereference it without a check; enemy_
    // can be dropped because its users test for null first.
    instance.items_->reset();
    instance.enemy_.reset();
  });
  (void)joined;
  return instance;
}

equipment_album_info_manager::equipment_album_info_manager()
    : items_(std::make_unique<info::equipment_info_struct>(-1)) {}
equipment_album_info_manager::~equipment_album_info_manager() = default;

int32_t equipment_album_info_manager::new_album_index() const {
  // Sorts the non-negative indexes in use and returns the first position whose value differs from
  // it: 0, 1, 3 gives 2, while 0, 1, 2 runs to the end and gives 3. An empty album gives 0. The
  // scan relies on the indexes being distinct.
  std::vector<int32_t> used;
  for (int32_t i : items_->index_vec())
    if (i >= 0) used.push_back(i);
  std::sort(used.begin(), used.end());
  for (std::size_t p = 0; p < used.size(); ++p)
    if (used[p] != static_cast<int32_t>(p)) return static_cast<int32_t>(p);
  return static_cast<int32_t>(used.size());
}

int32_t equipment_album_info_manager::add_item(const info::equipment_info* in_item, bool in_is_send_server,
                                               bool in_is_save) {
  if (!in_item) return -1;
  const int32_t index = new_album_index();
  // The copy is constructed with the album index, not with the inventory index of the source item,
  // which stays untouched.
  auto item = std::make_shared<info::equipment_info>(index, in_item->equipment_index());
  item->clone(in_item);
  // A refused push returns before the save and the upload, so neither runs for an item that was
  // not stored.
  if (!items_->push_item(item)) return -1;
  if (in_is_save) save();
  // Comes after save() so that the group is already written with the new item when the upload is
  // requested.
  if (in_is_send_server) vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  return index;
}

bool equipment_album_info_manager::remove_item(int32_t in_album_index, bool in_is_save) {
  // The store is asked only for non-negative indexes, and a failed removal writes nothing. Unlike
  // add_item(), removal requests no upload.
  if (in_album_index < 0 || !items_->remove_item(in_album_index)) return false;
  if (in_is_save) save();
  return true;
}

std::shared_ptr<info::equipment_info> equipment_album_info_manager::get_info_using_inventory_index(
    int32_t in_album_index) const {
  return in_album_index < 0 ? nullptr : items_->get_info_using_inventory_index(in_album_index);
}

std::shared_ptr<info::equipment_info> equipment_album_info_manager::get_info_using_equipment_index(
    int32_t in_equipment_index) const {
  return items_->get_info_using_equipment_index(in_equipment_index);
}

std::shared_ptr<info::equipment_info> equipment_album_info_manager::get_info_enemy_using_inventory_index(
    int32_t in_album_index) const {
  return enemy_ && in_album_index >= 0 ? enemy_->get_info_using_inventory_index(in_album_index) : nullptr;
}

std::shared_ptr<info::equipment_info> equipment_album_info_manager::get_info_enemy_using_equipment_index(
    int32_t in_equipment_index) const {
  return enemy_ ? enemy_->get_info_using_equipment_index(in_equipment_index) : nullptr;
}

bool equipment_album_info_manager::is_exist_equipment(int32_t in_equipment_index) const {
  return get_info_using_equipment_index(in_equipment_index) != nullptr;
}

std::vector<int32_t> equipment_album_info_manager::index_vec() const { return items_->index_vec(); }

nlohmann::json equipment_album_info_manager::save_info() const { return items_->save(); }

bool equipment_album_info_manager::load_info(const nlohmann::json* in_obj) { return items_->load(in_obj); }

bool equipment_album_info_manager::load_info_enemy(const nlohmann::json* in_obj) {
  if (!in_obj) return false;
  // Once created, the store is reused by later loads and survives reset_enemy(), which therefore
  // answers true even when the store is already empty.
  if (!enemy_) enemy_ = std::make_unique<info::equipment_info_struct>(-1);
  return enemy_->load(in_obj);
}

bool equipment_album_info_manager::reset_enemy() {
  if (!enemy_) return false;
  enemy_->reset();
  return true;
}

bool equipment_album_info_manager::reset(bool in_is_save) {
  // Only the player's album is emptied; the opponent's has its own reset_enemy().
  items_->reset();
  if (in_is_save) save();
  return true;
}

void equipment_album_info_manager::save() const { (void)data::save_data_album::getInstance().save(); }

}  // namespace vesk::contents::equipment::logic::equipment_album_info
