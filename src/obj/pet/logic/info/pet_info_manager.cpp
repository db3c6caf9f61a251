/*
 * Owns the player's pets and the opponent's copy, and carries them to and from their save
 * documents. Loading sorts the stored records by index, creates each pet from its table row and
 * then lays the saved values over it. Both lists share one lookup, but only the player's list is
 * ever saved. Changes made directly on a pet are not written by the pet itself; the caller must
 * call save.
 */
#include "obj/pet/logic/info/pet_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/data/save_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::pet::logic::info {

namespace {

// Stored keys in ascending pet index, so that a load gives a stable order.
// The reader's record is the group's object of pets.
std::vector<std::pair<int32_t, const nlohmann::json*>> stored_pets(common_lib::save_data::record_reader& io_reader) {
  std::vector<std::pair<int32_t, const nlohmann::json*>> out;
  // A pet's record is an object; anything else is no pet of this group.
  io_reader.for_each_indexed("pet", [&](int32_t in_index, const nlohmann::json& in_record) {
    if (!in_record.is_object()) return false;
    out.emplace_back(in_index, &in_record);
    return true;
  });
  // The JSON object is sorted by key text, which puts "10" before "2"; this puts 2 before 10.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

// The record as stored, named by its key: a record whose own "i" is missing or
// differs must not turn into another pet.
nlohmann::json keyed(const nlohmann::json& in_value, int32_t in_index) {
  // Works on a copy because the document is const. A record stored under "5" that says "i": 9 is
  // thus loaded as pet 5.
  nlohmann::json copy = in_value.is_object() ? in_value : nlohmann::json::object();
  copy[pet_info::KEY_INDEX] = in_index;
  return copy;
}

}  // namespace

pet_info_manager& pet_info_manager::getInstance() {
  static pet_info_manager instance;
  // Being static, this joins the reset registry once, however often the instance is fetched.
  static const bool joined = vesk::platform::reset_registry::join([] { (void)instance.reset(); });
  (void)joined;
  return instance;
}

pet_info_manager::pet_info_manager() = default;
pet_info_manager::~pet_info_manager() = default;

pet_info* pet_info_manager::find(const store& in_store, int32_t in_index) {
  // An empty pet has index -1, so a negative index must not be allowed to match one.
  if (in_index < 0) return nullptr;
  for (const auto& item : in_store)
    if (item->index() == in_index) return item.get();
  return nullptr;
}

pet_info* pet_info_manager::get_item(int32_t in_index) const { return find(items_, in_index); }
pet_info* pet_info_manager::get_item_enemy(int32_t in_index) const { return find(enemy_, in_index); }

pet_info* pet_info_manager::get_item_using_index(int32_t in_position) const {
  // Takes a position in the list, not a pet index; get_data_index converts the other way.
  if (in_position < 0 || in_position >= data_length()) return nullptr;
  return items_[static_cast<size_t>(in_position)].get();
}

int32_t pet_info_manager::get_data_index(int32_t in_index) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->index() == in_index) return static_cast<int32_t>(i);
  return -1;
}

pet_info* pet_info_manager::add_item(int32_t in_index, bool in_is_save) {
  if (get_item(in_index)) return nullptr;
  auto row = data::local_data::getInstance().get_data_using_index(in_index);
  // Without base stats the constructor would leave an empty pet of index -1 in the list.
  if (!row || !row->base_stat()) return nullptr;
  items_.push_back(std::make_unique<pet_info>(row.get()));
  // The list holds pointers, so this address stays valid when the list grows, until a load or
  // reset clears it.
  pet_info* added = items_.back().get();
  if (in_is_save) save();
  return added;
}

// A level of 0 means the pet is not owned, since owned pets start at level 1.
int32_t pet_info_manager::get_level(int32_t in_index) const {
  auto* item = get_item(in_index);
  return item ? item->level() : 0;
}

// Here 0 is ambiguous: the pet is either not owned or not reinforced yet.
int32_t pet_info_manager::get_reinforcement_level(int32_t in_index) const {
  auto* item = get_item(in_index);
  return item ? item->reinforcement_lv() : 0;
}

int32_t pet_info_manager::get_star(int32_t in_index) const {
  auto* item = get_item(in_index);
  return item ? item->star() : 0;
}

bool pet_info_manager::reset_did_refresh_stat() {
  if (items_.empty()) return false;
  for (auto& item : items_) item->reset_did_refresh_stat();
  return true;
}

std::vector<int32_t> pet_info_manager::index_vec() const {
  std::vector<int32_t> out;
  for (const auto& item : items_) out.push_back(item->index());
  return out;
}

void pet_info_manager::save() { data::save_data::getInstance().save(); }

nlohmann::json pet_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  // The object sorts its keys, so the order in which pets were added is not saved; after a reload
  // they stand in ascending index.
  for (const auto& item : items_) obj[std::to_string(item->index())] = item->save();
  return obj;
}

bool pet_info_manager::load_info(const nlohmann::json* in_obj) {
  // Refused before the list is cleared, so a null record leaves the present pets in place.
  if (!in_obj || in_obj->is_null()) return false;
  items_.clear();
  common_lib::save_data::record_reader r(in_obj);
  for (const auto& [index, value] : stored_pets(r)) {
    if (!r.ok()) break;
    // Added without saving, so that a half-loaded list is not written over the stored one. A pet
    // that add_item refuses, such as one the table lacks, is skipped without failing the load.
    if (auto* item = add_item(index, false)) {
      const auto record = keyed(*value, index);
      (void)r.require(item->load(&record), "pet " + std::to_string(index));
    }
  }
  // A record that does not read leaves no pet of it, never half of it.
  if (!r.ok()) items_.clear();
  return r.ok();
}

bool pet_info_manager::load_info_enemy(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  enemy_.clear();
  // Set even if no pet gets through below, so has_enemy tells that a document was taken, not that
  // it held pets.
  has_enemy_ = true;
  common_lib::save_data::record_reader r(in_obj);
  for (const auto& [index, value] : stored_pets(r)) {
    auto row = data::local_data::getInstance().get_data_using_index(index);
    // Skips pets the table cannot build and repeated indexes; the first record of an index that
    // loads is kept.
    if (!row || !row->base_stat() || find(enemy_, index)) continue;
    auto item = std::make_unique<pet_info>(row.get());
    const auto record = keyed(*value, index);
    // An opponent's pet that does not read stays out of the battle.
    if (!item->load(&record)) continue;
    enemy_.push_back(std::move(item));
  }
  return true;
}

bool pet_info_manager::reset_enemy() {
  enemy_.clear();
  // The old flag is the answer: true when there was a copy to drop, false on a second call in a
  // row.
  const bool was = has_enemy_;
  has_enemy_ = false;
  return was;
}

bool pet_info_manager::check_exception() {
  if (items_.empty()) return false;
  bool repaired = false;
  // The check stands before the ||, so that it still runs for the remaining pets after one has
  // been repaired.
  for (auto& item : items_) repaired = item->check_exception() || repaired;
  if (repaired) save();
  // True means there were pets to check, not that one was repaired.
  return true;
}

bool pet_info_manager::check_exception_save(const nlohmann::json* in_obj) const {
  // No document agrees with the live state only while no pets are owned.
  if (!in_obj || in_obj->is_null()) return !items_.empty();
  if (!in_obj->is_object()) return true;
  int32_t count = 0;
  for (auto it = in_obj->begin(); it != in_obj->end(); ++it) {
    if (it->is_null()) continue;
    common_lib::save_data::record_reader keys(in_obj);
    int32_t index = -1;
    const pet_info* item =
        keys.read_key(it.key(), 0, common_lib::save_data::record_reader::I32_MAX, index) ? get_item(index) : nullptr;
    if (!item) return true;
    // Of the stored values only the level is compared. A missing or non-numeric one becomes -1,
    // which no owned pet has, and so counts as a mismatch.
    const int32_t stored_lv = it->is_object() && it->contains(pet_info::KEY_LV) && (*it)[pet_info::KEY_LV].is_number()
                                  ? (*it)[pet_info::KEY_LV].get<int32_t>()
                                  : -1;
    if (stored_lv != item->level()) return true;
    ++count;
  }
  // Every stored pet matched a live one, so only pets absent from the document remain to be found:
  // two entries against three owned pets give true.
  return count != data_length();
}

bool pet_info_manager::reset() {
  items_.clear();
  // The empty list is saved first, and the party refresh runs when the pets are already gone. The
  // opponent's copy is not touched.
  save();
  (void)pet_manager::getInstance().refresh_after_party_change(-1, 0);
  return true;
}

bool pet_info_manager::rebirth() {
  if (items_.empty()) return false;
  for (auto& item : items_) {
    item->set_level(1);
    // The stats were built for the old level, and the cache would not notice the change by itself.
    // Star, cards, reinforcement and transcendence are kept.
    item->reset_did_refresh_stat();
  }
  save();
  return true;
}

}  // namespace vesk::obj::pet::logic::info

// The save group of these records is made here.
template vesk::obj::pet::logic::data::save_data& vesk::obj::pet::logic::data::save_data::getInstance();
