#include "contents/pet_deck/logic/info/pet_deck_info_manager.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/save_data/save_group_impl.h"
#include "contents/pet_deck/logic/data/save_data.h"
#include "contents/pet_deck/logic/info/pet_deck_info.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::pet_deck::logic::info {

namespace {

// A member name is a deck index when it is a plain decimal number; an index the table
// does not hold (it has decks 0 to 15) is kept as it is, for a later table.
std::optional<int32_t> read_deck_index(const std::string& in_name) {
  int32_t value = -1;
  const char* end = in_name.data() + in_name.size();
  auto [ptr, ec] = std::from_chars(in_name.data(), end, value);
  if (in_name.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

// Replaces the store's entries with the record's members. A name that is no deck index,
// an entry that is no record (null too: the game never writes one) or one whose "i" is
// no whole number makes the whole record fail: the group is then kept aside rather than
// saved without those decks. The entry's own "i" decides nothing; the game only writes
// the member's deck index there, so any other number is held to it.
template <class Json>
bool fill(common_lib::data::data_struct& io_store, const Json& in_obj) {
  if (in_obj.is_array() && in_obj.empty()) {
    io_store.reset();
    return true;
  }
  if (!in_obj.is_object()) return false;
  std::vector<std::pair<int32_t, std::shared_ptr<pet_deck_info>>> read;
  for (const auto& [name, value] : in_obj.items()) {
    const auto index = read_deck_index(name);
    if (!index || !value.is_object()) return false;
    auto item = std::make_shared<pet_deck_info>(*index);
    if (!item->load(nlohmann::json(value))) return false;
    if (item->index() != *index) item = std::make_shared<pet_deck_info>(*index);
    read.emplace_back(*index, std::move(item));
  }
  io_store.reset();
  for (auto& [index, item] : read) io_store.add(index, std::move(item));
  return true;
}

}  // namespace

pet_deck_info_manager& pet_deck_info_manager::getInstance() {
  static pet_deck_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] {
    instance.items_.reset();
    instance.enemy_.reset();
  });
  (void)joined;
  return instance;
}

bool pet_deck_info_manager::add_item(int32_t in_index) {
  if (in_index < 0 || items_.get_obj(in_index)) return false;
  items_.add(in_index, std::make_shared<pet_deck_info>(in_index));
  save();
  return true;
}

bool pet_deck_info_manager::remove_item(int32_t in_index) {
  if (in_index < 0 || !items_.get_obj(in_index)) return false;
  (void)items_.remove(in_index);
  save();
  return true;
}

std::shared_ptr<pet_deck_info> pet_deck_info_manager::get_item(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return items_.get<pet_deck_info>(in_index);
}

void pet_deck_info_manager::save() { (void)data::save_data::getInstance().save(); }

nlohmann::ordered_json pet_deck_info_manager::save_info() const {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (int32_t index : items_.index_vec())
    if (auto item = get_item(index)) obj[std::to_string(index)] = nlohmann::ordered_json(item->save());
  return obj;
}

bool pet_deck_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  return fill(items_, *in_obj);
}

bool pet_deck_info_manager::load_info(const nlohmann::ordered_json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  return fill(items_, *in_obj);
}

bool pet_deck_info_manager::load_info_enemy(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  if (!enemy_) enemy_.emplace();
  return fill(*enemy_, *in_obj);
}

bool pet_deck_info_manager::reset_enemy() {
  if (!enemy_) return false;
  enemy_->reset();
  return true;
}

bool pet_deck_info_manager::reset() {
  items_.reset();
  save();
  return true;
}

}  // namespace vesk::contents::pet_deck::logic::info

template vesk::contents::pet_deck::logic::data::save_data&
vesk::contents::pet_deck::logic::data::save_data::getInstance();
