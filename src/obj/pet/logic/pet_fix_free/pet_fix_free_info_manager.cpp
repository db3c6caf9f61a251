/*
 * Keeps one counter for each pick kind that has one, keyed by the pick type's value, and takes the
 * presence of an entry as the test for a supported kind. add_count and reset_count save at once,
 * reset saves on request, and load_info and the registry callback change memory only. Loading
 * fills existing counters, so it depends on the constructor having made them.
 */
#include "obj/pet/logic/pet_fix_free/pet_fix_free_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "obj/pet/logic/data/save_fix_free_data.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_fix_free/pet_fix_free_info.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::pet::logic::pet_fix_free {

pet_fix_free_info_manager& pet_fix_free_info_manager::getInstance() {
  static pet_fix_free_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.make_counters(); });
  (void)joined;
  return instance;
}

pet_fix_free_info_manager::pet_fix_free_info_manager() { make_counters(); }

void pet_fix_free_info_manager::make_counters() {
  items_.reset();
  // Adding a kind here is enough for lookups, saving and loading to include it, since they go by
  // the entries of items_.
  for (int32_t kind : {pet_enum::PICK_TYPE_NORMAL, pet_enum::PICK_TYPE_PREMIUM, pet_enum::PICK_TYPE_ALL})
    items_.add(kind, std::make_shared<pet_fix_free_info>());
}

int32_t pet_fix_free_info_manager::get_count(int32_t in_kind) const {
  auto item = in_kind < 0 ? nullptr : items_.get<pet_fix_free_info>(in_kind);
  return item ? item->count() : -1;
}

// Counting goes on past any limit, from 14 to 15 to 16, until reset_count sets it to 0; the caller
// has to act on the returned count.
int32_t pet_fix_free_info_manager::add_count(int32_t in_kind) {
  auto item = in_kind < 0 ? nullptr : items_.get<pet_fix_free_info>(in_kind);
  if (!item) return 0;
  item->set_count(item->count() + 1);
  (void)data::save_fix_free_data::getInstance().save();
  return item->count();
}

bool pet_fix_free_info_manager::reset_count(int32_t in_kind) {
  auto item = in_kind < 0 ? nullptr : items_.get<pet_fix_free_info>(in_kind);
  if (!item) return false;
  item->reset();
  (void)data::save_fix_free_data::getInstance().save();
  return true;
}

bool pet_fix_free_info_manager::reset(bool in_need_save) {
  // The counters are zeroed in place and the entries stay, because a kind without an entry counts
  // as unsupported and load_info would skip it.
  for (int32_t kind : items_.index_vec())
    if (auto item = items_.get<pet_fix_free_info>(kind)) item->reset();
  if (in_need_save) (void)data::save_fix_free_data::getInstance().save();
  return true;
}

bool pet_fix_free_info_manager::is_enable_type(int32_t in_kind) const {
  return in_kind >= 0 && items_.get_obj(in_kind) != nullptr;
}

nlohmann::json pet_fix_free_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  for (int32_t kind : items_.index_vec())
    if (auto item = items_.get<pet_fix_free_info>(kind)) obj[std::to_string(kind)] = item->save();
  return obj;
}

bool pet_fix_free_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  common_lib::save_data::record_reader r(in_obj);
  r.for_each_indexed("fixed ticket", [&](int32_t in_kind, const nlohmann::json& in_record) {
    const auto item = items_.get<pet_fix_free_info>(in_kind);
    // An entry of another kind counts as read and does not fail the record: {"0": {"c": 4}, "3":
    // {"c": 9}} sets counter 0 to 4 and skips 3. Kinds the record omits keep their count.
    return !item || item->load(&in_record);
  });
  // A record that does not read leaves the counters at their start, never half of it.
  if (!r.ok()) (void)reset(false);
  return r.ok();
}

}  // namespace vesk::obj::pet::logic::pet_fix_free

// The save group of these records is made here.
template vesk::obj::pet::logic::data::save_fix_free_data&
vesk::obj::pet::logic::data::save_fix_free_data::getInstance();
