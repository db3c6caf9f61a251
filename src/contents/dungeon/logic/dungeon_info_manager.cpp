/*
 * Builds, looks up, changes and serialises two tables of dungeon records, the player's and the
 * opponent's. Lookups go through get_item or get_item_enemy, which answer null for an unknown id,
 * and the getters turn that into a neutral value such as 0, -1 or an empty name. Changes go to the
 * record first, and the player's table is then saved, at once or when the caller asks for it.
 * Loading starts from default records, because a stored record is only read into one that already
 * exists.
 */
#include "contents/dungeon/logic/dungeon_info_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/data/save_data.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::dungeon::logic {

dungeon_info_manager& dungeon_info_manager::getInstance() {
  static dungeon_info_manager instance;
  // Joined once, after the instance exists. The reset puts both tables back to defaults in memory
  // and does not save them.
  static const bool joined = vesk::platform::reset_registry::join([] {
    make_defaults(instance.items_);
    make_defaults(instance.enemy_);
  });
  (void)joined;
  return instance;
}

dungeon_info_manager::dungeon_info_manager() {
  make_defaults(items_);
  make_defaults(enemy_);
}

void dungeon_info_manager::make_defaults(common_lib::data::data_struct& out_store) {
  // Each stage kind gives its ids' record rows in its descriptor, with their place in the
  // table; table order is the order of every walk over the records.
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  // New record objects replace the old ones, so a pointer to a record, party or expedition taken
  // before this call no longer reaches what the table holds. Look records up again after a reset
  // or a failed load.
  out_store.reset();
  for (const auto* kind : common_lib::stage::stage_kind_registry::records()) {
    const auto& r = kind->record;
    const auto id = static_cast<int32_t>(kind->id);
    auto info =
        std::make_shared<dungeon_info>(id, r.party_slots > 0, r.party_slots, lang.get_text(*r.name_key), r.enter_lv);
    // The counters of a new record are 0, so a default stage of 1 also sets both bests to 1; a
    // default of 0 changes nothing.
    info->set_current_stage(r.default_stage, true);
    out_store.add(id, info);
  }
}

// Only -1 is translated. Other negative ids pass through, and the lookups then refuse them, as
// they do when the current stage id itself is negative.
int32_t dungeon_info_manager::resolve(int32_t in_dungeon_index) {
  return in_dungeon_index == -1
             ? static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id())
             : in_dungeon_index;
}

std::shared_ptr<dungeon_info> dungeon_info_manager::get_item(int32_t in_dungeon_index) const {
  const int32_t id = resolve(in_dungeon_index);
  return id < 0 ? nullptr : items_.get<dungeon_info>(id);
}

std::shared_ptr<dungeon_info> dungeon_info_manager::get_item_enemy(int32_t in_dungeon_index) const {
  const int32_t id = resolve(in_dungeon_index);
  return id < 0 ? nullptr : enemy_.get<dungeon_info>(id);
}

int32_t dungeon_info_manager::get_current_stage(int32_t in_dungeon_index) const {
  const int32_t id = resolve(in_dungeon_index);
  // In a balancing test the infinity dungeon reads as stage 0, which makes
  // get_normal_dungeon_index choose the story dungeon, and the trial reads as stage 1. The stored
  // records are not touched.
  if (conf::is_balancing_test()) {
    if (id == common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) return 0;
    if (id == common_lib::stage::stage_enum::ID_DUNGEON_TRIAL) return 1;
  }
  auto info = get_item(id);
  return info ? info->current_stage() : 0;
}

int32_t dungeon_info_manager::get_max_stage_this_time(int32_t in_dungeon_index) const {
  auto info = get_item(in_dungeon_index);
  return info ? info->max_stage_this_time() : 0;
}

int32_t dungeon_info_manager::get_max_stage_all_time(int32_t in_dungeon_index) const {
  const int32_t id = resolve(in_dungeon_index);
  // A best of 1 keeps the trial uncleared for dungeon_manager, whose test needs at least 2.
  if (conf::is_balancing_test() && id == common_lib::stage::stage_enum::ID_DUNGEON_TRIAL) return 1;
  auto info = get_item(id);
  return info ? info->max_stage_all_time() : 0;
}

int32_t dungeon_info_manager::get_play_count(int32_t in_dungeon_index) const {
  auto info = get_item(in_dungeon_index);
  return info ? info->play_count() : 0;
}

// Answers false for an unchanged stage too, and then nothing is saved even with in_is_save.
// Passing false for in_is_save lets a caller make several changes and save once.
bool dungeon_info_manager::set_current_stage(int32_t in_dungeon_index, int32_t in_stage, bool in_is_save) {
  auto info = get_item(in_dungeon_index);
  if (!info || !info->set_current_stage(in_stage, false)) return false;
  if (in_is_save) save();
  return true;
}

bool dungeon_info_manager::add_play_count(int32_t in_dungeon_index, bool in_is_save) {
  auto info = get_item(in_dungeon_index);
  if (!info) return false;
  info->add_play_count();
  if (in_is_save) save();
  return true;
}

bool dungeon_info_manager::rebirth_dungeon(int32_t in_dungeon_index, bool in_use_boost) {
  auto info = get_item(in_dungeon_index);
  if (!info) return false;
  info->rebirth(in_use_boost);
  save();
  return true;
}

// The dungeon is chosen from the progress before the rebirth, so a player already in the infinity
// dungeon restarts there and the story record is kept.
bool dungeon_info_manager::rebirth() {
  (void)rebirth_dungeon(get_normal_dungeon_index(), true);
  return true;
}

// The infinity dungeon takes over as soon as its current stage is above 0; until then the story
// dungeon is the normal one.
int32_t dungeon_info_manager::get_normal_dungeon_index() const {
  return get_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) > 0
             ? common_lib::stage::stage_enum::ID_DUNGEON_INFINITY
             : common_lib::stage::stage_enum::ID_DUNGEON_STORY;
}

int32_t dungeon_info_manager::get_current_normal_stage() const { return get_current_stage(get_normal_dungeon_index()); }

std::string dungeon_info_manager::get_name(int32_t in_dungeon_index) const {
  auto info = get_item(in_dungeon_index);
  return info ? info->name() : std::string();
}

expedition::api::expedition_info* dungeon_info_manager::get_expedition_info(int32_t in_dungeon_index) const {
  auto info = get_item(in_dungeon_index);
  return info ? info->expedition_info() : nullptr;
}

std::vector<int32_t>* dungeon_info_manager::get_party_data_enemy(int32_t in_dungeon_index) const {
  auto info = get_item_enemy(in_dungeon_index);
  return info ? info->party_data() : nullptr;
}

// The sign is checked before get_item, which would otherwise read -1 as the stage shown now. The
// party and expedition methods below do the same.
bool dungeon_info_manager::is_party(int32_t in_dungeon_index, int32_t in_pet_index) const {
  if (in_dungeon_index < 0) return false;
  auto info = get_item(in_dungeon_index);
  return info && info->is_party(in_pet_index);
}

std::vector<int32_t>* dungeon_info_manager::get_party_data(int32_t in_dungeon_index) const {
  if (in_dungeon_index < 0) return nullptr;
  auto info = get_item(in_dungeon_index);
  return info ? info->party_data() : nullptr;
}

obj::pet::logic::party_info::pet_party_info* dungeon_info_manager::get_party_info(int32_t in_dungeon_index) const {
  if (in_dungeon_index < 0) return nullptr;
  auto info = get_item(in_dungeon_index);
  return info ? info->party_info() : nullptr;
}

// Saves only when the expedition really started, so a refused start causes no write.
bool dungeon_info_manager::start_expedition(int32_t in_dungeon_index) {
  if (in_dungeon_index < 0) return false;
  auto info = get_item(in_dungeon_index);
  if (!info || !info->start_expedition()) return false;
  save();
  return true;
}

bool dungeon_info_manager::stop_expedition(int32_t in_dungeon_index) {
  if (in_dungeon_index < 0) return false;
  auto info = get_item(in_dungeon_index);
  if (!info || !info->stop_expedition()) return false;
  // The stopped state is saved before the expedition service checks its timer, so that check runs
  // when this expedition has already ended.
  save();
  ::vesk::logic::services::expeditions().check_stop_timer();
  return true;
}

bool dungeon_info_manager::is_playing_expedition(int32_t in_dungeon_index) const {
  if (in_dungeon_index < 0) return false;
  auto info = get_item(in_dungeon_index);
  return info && info->is_playing_expedition();
}

int32_t dungeon_info_manager::get_enter_enable_stage_lv(int32_t in_dungeon_index) const {
  if (in_dungeon_index < 0) return -1;
  auto info = get_item(in_dungeon_index);
  return info ? info->enter_enable_stage_lv() : -1;
}

bool dungeon_info_manager::check_exception_party() {
  bool changed = false;
  // Records without a party are skipped. The flag gathers the results so that several repaired
  // parties cost a single save.
  for (int32_t id : items_.index_vec())
    if (auto info = items_.get<dungeon_info>(id); info && info->party_info() && info->party_info()->check_exception())
      changed = true;
  if (changed) save();
  return changed;
}

void dungeon_info_manager::save() { (void)data::save_data::getInstance().save(); }

// Keys are the ids as decimal text, so dungeon 20 is stored under "20". Only the player's table is
// written.
nlohmann::json dungeon_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  for (int32_t id : items_.index_vec())
    if (auto info = items_.get<dungeon_info>(id)) obj[std::to_string(id)] = info->save();
  return obj;
}

bool dungeon_info_manager::load_into(common_lib::data::data_struct& in_store, const nlohmann::json* in_obj) {
  // A missing or non-object document is refused before anything is read, which leaves the table as
  // it stands.
  if (!in_obj || !in_obj->is_object()) return false;
  common_lib::save_data::record_reader r(in_obj);
  r.for_each_indexed("dungeon", [&](int32_t in_dungeon_index, const nlohmann::json& in_record) {
    const auto info = in_store.get<dungeon_info>(in_dungeon_index);
    // An id without a record in the table is passed over as read, so an unknown dungeon in the
    // document does not cost the player the other records.
    return !info || info->load(&in_record);
  });
  // A record that does not read leaves the defaults in place, never half of it.
  if (!r.ok()) make_defaults(in_store);
  return r.ok();
}

// Reads over the table as it stands, so a dungeon missing from the document keeps its present
// values; the opponent's load rebuilds its table first.
bool dungeon_info_manager::load_info(const nlohmann::json* in_obj) { return load_into(items_, in_obj); }
bool dungeon_info_manager::load_info_enemy(const nlohmann::json* in_obj) {
  make_defaults(enemy_);
  return load_into(enemy_, in_obj);
}

bool dungeon_info_manager::reset_enemy() {
  make_defaults(enemy_);
  return true;
}

// Unlike the joined reset, this also saves, so the stored progress is replaced by the defaults.
bool dungeon_info_manager::reset() {
  make_defaults(items_);
  make_defaults(enemy_);
  save();
  return true;
}

}  // namespace vesk::contents::dungeon::logic

// The save group of these records is made here.
template vesk::contents::dungeon::logic::data::save_data&
vesk::contents::dungeon::logic::data::save_data::getInstance();
