/*
 * Keeps a party as a slot vector whose length is fixed at construction, with -1 marking an empty
 * slot, so removing a pet leaves a hole and the other pets keep their places. Adding and unforced
 * setting ask pet_manager for the pet's state and accept only an idle one, while loading writes
 * its slots by force. Nothing here saves or refreshes; for the player's parties that is left to
 * pet_party_info_manager.
 */
#include "obj/pet/logic/party_info/pet_party_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"

namespace vesk::obj::pet::logic::party_info {

pet_party_info::pet_party_info(int32_t in_index, int32_t in_slot_count, bool in_is_expedition)
    : index_(in_index), is_expedition_(in_is_expedition), has_slots_(in_slot_count >= 1) {
  if (has_slots_) slots_.assign(static_cast<std::size_t>(in_slot_count), -1);
}

int32_t pet_party_info::party_add(int32_t in_pet_index) {
  if (in_pet_index < 0 || !has_slots_) return pet_enum::PARTY_ADD_RESULT_FAIL_UNKNOWN;
  // This party's own slots are checked before the state, so a pet already in it gets the party
  // result whatever state pet_manager reports.
  if (is_party(in_pet_index)) return pet_enum::PARTY_ADD_RESULT_FAIL_STATE_PARTY;
  switch (pet_manager::getInstance().get_state(in_pet_index, is_expedition_)) {
    case pet_enum::STATE_IDLE: {
      // The first hole is filled: adding 7 to slots 4, -1, 9, -1 gives 4, 7, 9, -1. A full party
      // is reported only for an idle pet, since the state is judged first.
      auto it = std::find(slots_.begin(), slots_.end(), -1);
      if (it == slots_.end()) return pet_enum::PARTY_ADD_RESULT_FAIL_FULL;
      *it = in_pet_index;
      return pet_enum::PARTY_ADD_RESULT_SUCC;
    }
    case pet_enum::STATE_PARTY:
      return pet_enum::PARTY_ADD_RESULT_FAIL_STATE_PARTY;
    case pet_enum::STATE_EXPEDITION:
      return pet_enum::PARTY_ADD_RESULT_FAIL_STATE_EXPEDITION;
    default:
      return pet_enum::PARTY_ADD_RESULT_FAIL_UNKNOWN;
  }
}

bool pet_party_info::party_remove(int32_t in_pet_index) {
  // A negative index must stop here, because searching for -1 would match an empty slot and report
  // a removal.
  if (in_pet_index < 0 || !has_slots_) return false;
  auto it = std::find(slots_.begin(), slots_.end(), in_pet_index);
  if (it == slots_.end()) return false;
  *it = -1;
  return true;
}

// True means the party has slots, not that a pet was taken out; an already empty party also
// returns true.
bool pet_party_info::party_reset() {
  if (!has_slots_) return false;
  for (auto& s : slots_)
    if (s >= 0) s = -1;
  return true;
}

bool pet_party_info::party_set(int32_t in_slot, int32_t in_pet_index, bool in_is_force) {
  if (!has_slots_ || in_slot < 0 || in_slot >= static_cast<int32_t>(slots_.size())) return false;
  if (!in_is_force && in_pet_index != -1) {
    if (is_party(in_pet_index)) return false;
    if (pet_manager::getInstance().get_state(in_pet_index, is_expedition_) != pet_enum::STATE_IDLE) return false;
  }
  slots_[static_cast<std::size_t>(in_slot)] = in_pet_index;
  return true;
}

int32_t pet_party_info::get_pet_index_using_party_slot(int32_t in_slot) const {
  if (!has_slots_ || in_slot < 0 || in_slot >= static_cast<int32_t>(slots_.size())) return -1;
  return slots_[static_cast<std::size_t>(in_slot)];
}

bool pet_party_info::is_party(int32_t in_pet_index) const {
  if (in_pet_index < 0 || !has_slots_) return false;
  return std::find(slots_.begin(), slots_.end(), in_pet_index) != slots_.end();
}

int32_t pet_party_info::party_count() const {
  return static_cast<int32_t>(std::count_if(slots_.begin(), slots_.end(), [](int32_t s) { return s >= 0; }));
}

bool pet_party_info::check_exception() {
  bool changed = false;
  for (auto& slot : slots_) {
    // The sign test comes first, so an empty slot is neither looked up nor counted as a change.
    if (slot < 0 || info::pet_info_manager::getInstance().get_item(slot)) continue;
    slot = -1;
    changed = true;
  }
  return changed;
}

nlohmann::json pet_party_info::save() const {
  nlohmann::json obj = nlohmann::json::object();
  for (std::size_t i = 0; i < slots_.size(); ++i) obj[std::to_string(i)] = slots_[i];
  return obj;
}

bool pet_party_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_obj);
  // Reading goes into a separate list, so a failed read leaves slots_ untouched, and slots the
  // record omits end up empty: with six slots, {"0": 12, "2": 7} loads as 12, -1, 7, -1, -1, -1 if
  // the pet table holds both.
  std::vector<int32_t> slots(slots_.size(), -1);
  // A null slot stays empty; slots past the party's size name nothing, and a slot naming a
  // pet the table does not hold reads empty (no screen, stat or upload knows that pet).
  auto& pets = pet_manager::getInstance();
  if (!r.for_each_indexed("party slot", [&](int32_t in_slot, const nlohmann::json& in_pet) {
        int32_t pet = -1;
        if (!r.read_int(in_pet, -1, reader_t::I32_MAX, pet)) return false;
        if (pet >= 0 && !pets.get_data(pet)) pet = -1;
        if (in_slot < static_cast<int32_t>(slots.size())) slots[static_cast<std::size_t>(in_slot)] = pet;
        return true;
      }))
    return false;
  // Force skips the membership and idle checks, so a saved pet goes back to its slot whatever
  // state it is in while loading.
  for (std::size_t i = 0; i < slots.size(); ++i) (void)party_set(static_cast<int32_t>(i), slots[i], true);
  return true;
}

}  // namespace vesk::obj::pet::logic::party_info
