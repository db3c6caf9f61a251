/*
 * Holds the player's parties by index in parties_, beside the current index, and passes slot
 * changes down to the pet_party_info they name. A change that succeeds there is saved first and
 * then announced to pet_manager, with -1 when no single pet is concerned; party_remove_all and
 * check_exception save without announcing, and the flags of party_reset and party_set can leave
 * out either step. Loading replaces the parties and then repairs them, so that indexes 0 to 2
 * exist and the current index names a party.
 */
#include "obj/pet/logic/party_info/pet_party_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "obj/pet/logic/data/save_party_data.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::pet::logic::party_info {

pet_party_info_manager& pet_party_info_manager::getInstance() {
  static pet_party_info_manager instance;
  // The static runs join once, so the registry gets one callback however often getInstance is
  // called. The callback rebuilds the parties in memory without saving, unlike reset().
  static const bool joined = vesk::platform::reset_registry::join([] {
    instance.make_parties();
    instance.current_party_index_ = 0;
  });
  (void)joined;
  return instance;
}

pet_party_info_manager::pet_party_info_manager() { make_parties(); }

// New objects replace the old ones, so a shared_ptr taken from get_info earlier keeps pointing at
// a party that is no longer in parties_.
void pet_party_info_manager::make_parties() {
  parties_.reset();
  for (int32_t i = 0; i < PARTY_COUNT; ++i) parties_.add(i, std::make_shared<pet_party_info>(i, SLOT_COUNT, false));
}

std::shared_ptr<pet_party_info> pet_party_info_manager::get_info(int32_t in_party_index) const {
  const int32_t index = in_party_index == -1 ? current_party_index_ : in_party_index;
  return parties_.get<pet_party_info>(index);
}

// The raw pointer reaches into a party that parties_ owns: do not keep it past reset or load_info,
// which replace the parties. A write through it skips the state checks and does not save by
// itself.
std::vector<int32_t>* pet_party_info_manager::get_party_data(int32_t in_party_index) const {
  auto info = get_info(in_party_index);
  return info ? info->party_data() : nullptr;
}

int32_t pet_party_info_manager::get_party_count(int32_t in_party_index) const {
  auto info = get_info(in_party_index);
  return info ? info->party_count() : 0;
}

bool pet_party_info_manager::is_party(int32_t in_pet_index, int32_t in_party_index) const {
  // Here -1 searches every party, so it must not go through get_info, which turns -1 into the
  // current party.
  if (in_party_index != -1) {
    auto info = parties_.get<pet_party_info>(in_party_index);
    return info && info->is_party(in_pet_index);
  }
  for (int32_t index : parties_.index_vec())
    if (auto info = parties_.get<pet_party_info>(index); info && info->is_party(in_pet_index)) return true;
  return false;
}

int32_t pet_party_info_manager::party_add(int32_t in_party_index, int32_t in_pet_index) {
  auto info = get_info(in_party_index);
  if (!info) return pet_enum::PARTY_ADD_RESULT_FAIL_UNKNOWN;
  const int32_t result = info->party_add(in_pet_index);
  if (result == pet_enum::PARTY_ADD_RESULT_SUCC) {
    save();
    // info->index() gives the real party where in_party_index may be -1: with party 2 current,
    // party_add(-1, 9) refreshes for pet 9 in party 2.
    pet_manager::getInstance().refresh_after_party_change(in_pet_index, info->index());
  }
  return result;
}

bool pet_party_info_manager::party_remove(int32_t in_party_index, int32_t in_pet_index) {
  auto info = get_info(in_party_index);
  if (!info || !info->party_remove(in_pet_index)) return false;
  save();
  pet_manager::getInstance().refresh_after_party_change(in_pet_index, info->index());
  return true;
}

bool pet_party_info_manager::party_remove_all(int32_t in_pet_index) {
  bool changed = false;
  for (int32_t index : parties_.index_vec())
    if (auto info = parties_.get<pet_party_info>(index); info && info->party_remove(in_pet_index)) changed = true;
  if (changed) save();
  return changed;
}

bool pet_party_info_manager::party_reset(int32_t in_party_index, bool in_need_save, bool in_need_refresh) {
  auto info = get_info(in_party_index);
  if (!info || !info->party_reset()) return false;
  if (in_need_save) save();
  if (in_need_refresh) pet_manager::getInstance().refresh_after_party_change(-1, info->index());
  return true;
}

bool pet_party_info_manager::party_set(int32_t in_party_index, int32_t in_slot, int32_t in_pet_index, bool in_need_save,
                                       bool in_need_refresh) {
  auto info = get_info(in_party_index);
  // The unforced form is used, so a pet that already sits in another slot of this party is refused
  // rather than moved.
  if (!info || !info->party_set(in_slot, in_pet_index)) return false;
  if (in_need_save) save();
  if (in_need_refresh) pet_manager::getInstance().refresh_after_party_change(in_pet_index, info->index());
  return true;
}

void pet_party_info_manager::set_current_party_index(int32_t in_index) {
  if (in_index == current_party_index_ || in_index < 0 || !parties_.get_obj(in_index)) return;
  current_party_index_ = in_index;
  save();
  pet_manager::getInstance().refresh_after_party_change(-1, in_index);
}

bool pet_party_info_manager::reset() {
  make_parties();
  current_party_index_ = 0;
  save();
  pet_manager::getInstance().refresh_after_party_change(-1, 0);
  return true;
}

bool pet_party_info_manager::check_exception() {
  bool changed = false;
  for (int32_t index : parties_.index_vec())
    if (auto info = parties_.get<pet_party_info>(index); info && info->check_exception()) changed = true;
  if (changed) save();
  return changed;
}

// The group's result is dropped, so callers report a change made in memory as done even if writing
// it fails.
void pet_party_info_manager::save() { (void)data::save_party_data::getInstance().save(); }

nlohmann::json pet_party_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  for (int32_t index : parties_.index_vec())
    if (auto info = parties_.get<pet_party_info>(index)) obj[std::to_string(index)] = info->save();
  return obj;
}

bool pet_party_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) {
    // Without a usable record the parties already in memory are kept and only completed.
    repair();
    return false;
  }
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_obj);
  parties_.reset();
  r.for_each_indexed("party", [&](int32_t in_index, const nlohmann::json& in_record) {
    auto info = std::make_shared<pet_party_info>(in_index, SLOT_COUNT, false);
    if (!info->load(&in_record)) return false;
    parties_.add(in_index, info);
    return true;
  });
  // A record that does not read leaves the empty parties, never half of it.
  if (!r.ok()) parties_.reset();
  repair();
  return r.ok();
}

void pet_party_info_manager::repair() {
  // Stored slots stay as they are; only what is missing comes back.
  for (int32_t i = 0; i < PARTY_COUNT; ++i)
    if (!parties_.get_obj(i)) parties_.add(i, std::make_shared<pet_party_info>(i, SLOT_COUNT, false));
  // With parties 0 to 2 present, a current index of 5 falls back to 0, which the loop above has
  // just made sure exists.
  if (!parties_.get_obj(current_party_index_)) current_party_index_ = 0;
}

nlohmann::json pet_party_info_manager::save_etc_info() const {
  return nlohmann::json{{KEY_CURRENT_PARTY, current_party_index_}};
}

bool pet_party_info_manager::load_etc_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  common_lib::save_data::record_reader r(in_obj);
  const int32_t current = r.get_int(KEY_CURRENT_PARTY, 0, 0);
  if (!r.ok()) return false;
  // The value is not matched with parties_ here; repair does that from load_info, so the check
  // covers a current index that was read before the parties.
  current_party_index_ = current;
  return true;
}

}  // namespace vesk::obj::pet::logic::party_info

// The save group of these records is made here.
template vesk::obj::pet::logic::data::save_party_data& vesk::obj::pet::logic::data::save_party_data::getInstance();
