/*
 * Owns the player's and the opponent's animals in two stores of the same shape, each a map for
 * lookup plus a vector for insertion order. Player changes go through get_item to the animal_info,
 * and only an accepted change is saved. Changes that can affect the global buff also make
 * animal_manager rebuild it. Loading fills either store through load_into and does not save.
 */
#include "obj/animal/logic/info/animal_info_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "logic/ability/ability_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/data/save_data.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::animal::logic::info {

void animal_info_manager::store::clear() {
  items.clear();
  index_vec.clear();
}

// Map and vector must hold the same indexes, since save_info looks up each vector entry with at().
// A null or an index already present changes neither.
bool animal_info_manager::store::add(std::shared_ptr<animal_info> in_info) {
  if (!in_info || items.count(in_info->index())) return false;
  index_vec.push_back(in_info->index());
  items.emplace(in_info->index(), std::move(in_info));
  return true;
}

animal_info_manager& animal_info_manager::getInstance() {
  static animal_info_manager instance;
  // The static flag makes the registration happen once, on the first call; the registry can then
  // empty this instance.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool animal_info_manager::add_item(int in_index, bool in_need_save, bool in_need_refresh_global_buff) {
  if (in_index < 0 || !data_.add(std::make_shared<animal_info>(in_index))) return false;
  if (in_need_save) save();
  if (in_need_refresh_global_buff) util::animal_manager::getInstance().refresh_global_buff(false);
  return true;
}

std::shared_ptr<animal_info> animal_info_manager::get_item(int in_index) const {
  auto it = data_.items.find(in_index);
  return in_index < 0 || it == data_.items.end() ? nullptr : it->second;
}

bool animal_info_manager::save() { return data::save_data::getInstance().save(); }

nlohmann::ordered_json animal_info_manager::save_info() const {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  // Walks the vector, not the map: animals added as 0, 10, 2 are written in that order, where the
  // map would give 0, 2, 10.
  for (int index : data_.index_vec) obj[std::to_string(index)] = nlohmann::ordered_json(data_.items.at(index)->save());
  return obj;
}

// A value that is not an object returns before the clear and keeps the old store; after that point
// a failure leaves it empty.
bool animal_info_manager::load_into(store& out_store, const nlohmann::ordered_json& in_obj) {
  if (!in_obj.is_object()) return false;
  out_store.clear();
  // The keys come in the order they were saved: that is the order the animals were added.
  common_lib::save_data::record_reader r(nullptr);
  for (const auto& [key, record] : in_obj.items()) {
    if (record.is_null()) continue;
    auto info = std::make_shared<animal_info>(-1);
    // The key only labels the error, cut to 40 characters; the animal's index comes from the
    // record itself.
    if (!r.require(info->load(nlohmann::json(record)), "animal " + key.substr(0, 40))) break;
    // Records with a negative index are skipped, and of two with the same index the first one
    // stays.
    if (info->index() >= 0) out_store.add(std::move(info));
  }
  // A record that does not read leaves no animal of it, never half of it.
  if (!r.ok()) out_store.clear();
  return r.ok();
}

bool animal_info_manager::load_info(const nlohmann::ordered_json& in_obj) { return load_into(data_, in_obj); }
// The explicit conversion selects the ordered overload, but the keys arrive already sorted as
// text, so "10" comes before "2".
bool animal_info_manager::load_info(const nlohmann::json& in_obj) { return load_info(nlohmann::ordered_json(in_obj)); }

bool animal_info_manager::load_info_enemy(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  // The store is made once and reused; reset_enemy empties it without removing it, so data_enemy()
  // stays non-null until clear().
  if (!data_enemy_) data_enemy_ = std::make_unique<store>();
  return load_into(*data_enemy_, nlohmann::ordered_json(in_obj));
}

bool animal_info_manager::reset_enemy() {
  if (!data_enemy_) return false;
  data_enemy_->clear();
  return true;
}

bool animal_info_manager::reset() {
  data_.clear();
  // Adds without saving, because save() follows; the store was just emptied, so the add cannot
  // meet a duplicate. The opponent's store is not touched.
  add_item(data::animal_enum::INDEX_SPI, false, true);
  save();
  return true;
}

bool animal_info_manager::change_buff_ability(int in_index, int in_ability_index) {
  auto info = get_item(in_index);
  // Choosing the current buff again, or one not in the list, stops here with no save, rebuild or
  // notice.
  if (!info || !info->change_buff_ability(in_ability_index)) return false;
  save();
  util::animal_manager::getInstance().refresh_global_buff(false);
  using ::vesk::logic::lang::lang_enum;
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  // Read after the change, so the notice describes the new buff; the accepted index is in the
  // list, so the lookup finds an entry.
  const std::string desc =
      ::vesk::logic::ability::ability_manager::getInstance().str_ability_using_data(info->select_buff_ability(), -1);
  ::vesk::logic::notice::notice_manager::getInstance().show_notice(
      ::vesk::logic::lang::lang_manager::fill(lang.get_text(lang_enum::BUFF_DOLL_ABILITY_CHANGE_NOTICE), {desc}));
  return true;
}

bool animal_info_manager::add_piece(int in_index, int in_count) {
  auto info = get_item(in_index);
  if (in_count < 1 || !info || !info->add_piece(in_count)) return false;
  save();
  return true;
}

bool animal_info_manager::sub_piece(int in_index, int in_count) {
  auto info = get_item(in_index);
  // Asking for more than is held fails whole: with 5 pieces, taking 6 leaves 5 and saves nothing.
  if (in_count < 1 || !info || !info->sub_piece(in_count)) return false;
  save();
  return true;
}

int animal_info_manager::get_piece(int in_index) const {
  auto info = get_item(in_index);
  // Zero can mean an animal that is not owned as well as one without pieces.
  return info ? info->piece() : 0;
}

void animal_info_manager::clear() {
  data_.clear();
  data_enemy_.reset();
}

}  // namespace vesk::obj::animal::logic::info

// The save group of these records is made here.
template vesk::obj::animal::logic::data::save_data& vesk::obj::animal::logic::data::save_data::getInstance();
