/*
 * Keeps a fixed store of the heroine's loadouts and a second, optional store for the opponent's.
 * Most queries turn a loadout index into a loadout through resolve(), then pass the question on to
 * it. Changes to what is worn go through the loadout first, then save, then
 * refresh_global_buff_after_change(), which decides whether buffs and stats need rebuilding.
 * Loading fills loadouts that already exist, so make_sets() must have run before any load; the
 * constructor and both resets see to that.
 */
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "contents/equipment/logic/data/save_data_set.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "logic/services/stage_service.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/info/hero_equipment_info.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::set_info {

namespace {
constexpr const char* KEY_SET_INFO = "i";
constexpr const char* KEY_CURRENT = "c_s_i";
constexpr int32_t SET_COUNT = equipment_enum::SET_COUNT;
constexpr int32_t SET_INDEX_PVP = equipment_enum::SET_INDEX_PVP;

// Asked afresh at each call, so the loadout that -1 stands for can change between two calls when
// the stage changes.
bool is_pvp_stage() {
  return vesk::logic::services::stages().current_stage_id() == common_lib::stage::stage_enum::ID_DUNGEON_PVP;
}
}  // namespace

equipment_set_info_manager& equipment_set_info_manager::getInstance() {
  static equipment_set_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] {
    // Fresh loadouts are made rather than the store just being emptied, because load_info() and
    // the loops over the store only reach loadouts already in it.
    instance.make_sets();
    instance.current_set_index_ = 0;
    instance.enemy_.reset();
    instance.remove_event_listeners();
  });
  (void)joined;
  return instance;
}

equipment_set_info_manager::equipment_set_info_manager() { make_sets(); }

// Puts new objects in the store under keys 0 to SET_COUNT - 1. A loadout pointer fetched earlier
// no longer refers to what the manager holds.
void equipment_set_info_manager::make_sets() {
  data_.reset();
  for (int32_t i = 0; i < SET_COUNT; ++i) data_.add(i, std::make_shared<equipment_set_info>(i));
}

bool equipment_set_info_manager::is_loadout_key(int32_t in_index) { return in_index >= 0 && in_index < SET_COUNT; }

// Only -1 is translated. Other values pass through unchecked, even out of range, so callers test
// the loadout they get back for null.
int32_t equipment_set_info_manager::resolve(int32_t in_set_index) const {
  if (in_set_index != -1) return in_set_index;
  return is_pvp_stage() ? SET_INDEX_PVP : current_set_index_;
}

int32_t equipment_set_info_manager::resolve_enemy(int32_t in_set_index) const {
  if (in_set_index != -1) return in_set_index;
  return is_pvp_stage() ? SET_INDEX_PVP : 0;
}

std::shared_ptr<equipment_set_info> equipment_set_info_manager::get_info(int32_t in_set_index) const {
  return data_.get<equipment_set_info>(resolve(in_set_index));
}

std::shared_ptr<equipment_set_info> equipment_set_info_manager::get_info_enemy(int32_t in_set_index) const {
  // There is no opponent store until load_info_enemy() first creates one; until then each opponent
  // lookup ends in null or -1.
  return enemy_ ? enemy_->get<equipment_set_info>(resolve_enemy(in_set_index)) : nullptr;
}

// The pointer is owned by the loadout, which the store keeps alive. Do not hold it across a call
// that replaces the loadouts, such as reset().
obj::unit::info::hero_equipment_info* equipment_set_info_manager::get_equipment_info(int32_t in_set_index) const {
  const auto set = get_info(in_set_index);
  return set ? set->info() : nullptr;
}

obj::unit::info::hero_equipment_info* equipment_set_info_manager::get_equipment_info_enemy(int32_t in_set_index) const {
  const auto set = get_info_enemy(in_set_index);
  return set ? set->info() : nullptr;
}

int32_t equipment_set_info_manager::get_inventory_index(int32_t in_set_index, int32_t in_part) const {
  const auto set = get_info(in_set_index);
  // A missing loadout gives -1, the same value as an empty part, so callers cannot tell the two
  // apart here.
  return set ? set->get_inventory_index(in_part) : -1;
}

int32_t equipment_set_info_manager::get_inventory_index_enemy(int32_t in_set_index, int32_t in_part) const {
  const auto set = get_info_enemy(in_set_index);
  return set ? set->get_inventory_index(in_part) : -1;
}

int32_t equipment_set_info_manager::get_equipment_base_index(int32_t in_set_index, int32_t in_part) const {
  const auto set = get_info(in_set_index);
  return set ? set->get_equipment_base_index(in_part) : -1;
}

int32_t equipment_set_info_manager::get_equipped_equipment_part(int32_t in_set_index,
                                                                int32_t in_inventory_index) const {
  const auto set = get_info(in_set_index);
  return set ? set->get_equipped_equipment_part(in_inventory_index) : -1;
}

bool equipment_set_info_manager::is_equipped_equipment(int32_t in_set_index, int32_t in_inventory_index) const {
  const auto set = get_info(in_set_index);
  return set && set->is_equipped_equipment(in_inventory_index);
}

bool equipment_set_info_manager::is_equipped_ring_pet_sniper(int32_t in_part, int32_t in_set_index) const {
  return get_equipment_base_index(in_set_index, in_part) ==
         static_cast<int32_t>(equipment_enum::BASE_INDEX_RING_SNIPER);
}

int32_t equipment_set_info_manager::equip_equipment(int32_t in_set_index, int32_t in_part, int32_t in_inventory_index,
                                                    int32_t in_dungeon_index) {
  const auto set = get_info(in_set_index);
  if (!set) return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
  // The index is handed on as received: with -1 the write lands in the loadout it resolved to,
  // while the equip check still sees -1.
  const int32_t result = set->equip_equipment(in_part, in_inventory_index, in_set_index, in_dungeon_index);
  if (result != static_cast<int32_t>(equipment_enum::EQUIP_RESULT_OK)) return result;
  save();
  refresh_global_buff_after_change(in_set_index);
  return equipment_enum::EQUIP_RESULT_OK;
}

bool equipment_set_info_manager::unequip_equipment(int32_t in_set_index, int32_t in_part) {
  const auto set = get_info(in_set_index);
  if (!set || !set->unequip_equipment(in_part)) return false;
  save();
  refresh_global_buff_after_change(in_set_index);
  return true;
}

bool equipment_set_info_manager::unequip_all(int32_t in_part, int32_t in_inventory_index) {
  bool changed = false;
  for (int32_t index : data_.index_vec()) {
    auto set = data_.get<equipment_set_info>(index);
    // Empty parts hold -1, so without the test for a non-negative index a request for -1 would
    // match each empty part and count as a change.
    if (set && in_inventory_index >= 0 && set->get_inventory_index(in_part) == in_inventory_index) {
      set->unequip_equipment(in_part);
      changed = true;
    }
  }
  if (!changed) return false;
  // Several loadouts may have changed, so one refresh for the loadout in use is made after the
  // loop instead of one for each.
  refresh_global_buff_after_change(-1);
  save();
  return true;
}

bool equipment_set_info_manager::clone_if_empty(int32_t in_set_index) {
  // Read straight from the store, not through get_info(), so -1 is not resolved and simply names
  // no loadout.
  const auto target = data_.get<equipment_set_info>(in_set_index);
  const auto source = data_.get<equipment_set_info>(0);
  if (!target || !target->is_empty() || !source) return false;
  return target->clone(source->info());
}

// The result says only that there were loadouts to check, not that one was repaired.
bool equipment_set_info_manager::check_exception() {
  if (data_.size() == 0) return false;
  bool changed = false;
  for (int32_t index : data_.index_vec())
    if (auto set = data_.get<equipment_set_info>(index); set && set->check_exception(index == SET_INDEX_PVP))
      changed = true;
  if (changed) save();
  return true;
}

bool equipment_set_info_manager::check_exception_info(int32_t in_set_index) {
  const auto set = data_.get<equipment_set_info>(in_set_index);
  return set && set->check_exception(in_set_index == SET_INDEX_PVP);
}

void equipment_set_info_manager::set_current_set_index(int32_t in_index) {
  if (in_index == current_set_index_ || in_index < 0 || !data_.get_obj(in_index)) return;
  // Set before the save, the refresh and the events, so that anything resolving -1 during them,
  // outside the PvP stage, already gets the new loadout.
  current_set_index_ = in_index;
  save();
  refresh_global_buff_after_change(-1);
  (void)dispatch_event_with(EVENT_SET_CHANGE);
  (void)equipment_manager::getInstance().dispatch_equip(-1, -1, false, 0, 9999);
}

// Skips the rebuild for a loadout not in use. With loadout 1 current, a change to 1 or -1
// refreshes with both indexes at -1, and a change to 2 returns early. Loadout 3 is tested first,
// so it is refreshed with the PvP stage and its own index even when another loadout is current.
void equipment_set_info_manager::refresh_global_buff_after_change(int32_t in_set_index) {
  int32_t dungeon_index = -1;
  int32_t stat_set_index = -1;
  if (in_set_index == SET_INDEX_PVP) {
    dungeon_index = common_lib::stage::stage_enum::ID_DUNGEON_PVP;
    stat_set_index = SET_INDEX_PVP;
  } else if (in_set_index != -1 && in_set_index != current_set_index_) {
    // A loadout that is not worn now changes nothing in battle.
    return;
  }
  (void)equipment_manager::getInstance().refresh_global_buff(false, dungeon_index, true);
  (void)obj::hero::logic::info::hero_info_manager::getInstance().refresh_stat(true, stat_set_index);
  (void)obj::unit::unit_manager::getInstance().dispatch_refresh_stat(-1);
}

// Writes one entry per loadout under its decimal index, "0" to "3", the keys load_info() reads
// back.
nlohmann::json equipment_set_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  for (int32_t index : data_.index_vec())
    if (auto set = data_.get<equipment_set_info>(index)) out[std::to_string(index)] = set->save();
  return out;
}

bool equipment_set_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // All loadouts are emptied first, so one the document leaves out ends up empty: {"1": {...}}
  // clears 0, 2 and 3.
  for (int32_t index : data_.index_vec())
    if (auto set = data_.get<equipment_set_info>(index)) set->reset();
  for (auto it = in_obj->begin(); it != in_obj->end(); ++it) {
    const int64_t key = util::index_of_key(it.key());
    // Only the four loadouts exist: a document naming others cannot grow the store.
    if (key < 0 || !is_loadout_key(static_cast<int32_t>(key))) continue;
    auto set = data_.get<equipment_set_info>(static_cast<int32_t>(key));
    if (set) set->load(&it.value());
  }
  return true;
}

nlohmann::json equipment_set_info_manager::save_etc_info() const {
  return nlohmann::json{{KEY_CURRENT, current_set_index_}};
}

bool equipment_set_info_manager::load_etc_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // A missing or non-integer value also ends as 0, and the load still counts as successful.
  int32_t index = 0;
  const auto it = in_obj->find(KEY_CURRENT);
  if (it != in_obj->end() && it->is_number_integer()) {
    // Clamped while still 64 bits wide, since narrowing first could wrap into range: 4294967297
    // would become 1, but is clamped to 4, refused, and replaced by 0.
    const int64_t stored = it->get<int64_t>();
    // An index naming no loadout would leave the heroine wearing nothing.
    index = is_loadout_key(static_cast<int32_t>(std::clamp<int64_t>(stored, -1, SET_COUNT)))
                ? static_cast<int32_t>(stored)
                : 0;
  }
  current_set_index_ = index;
  return true;
}

// Unlike load_info(), this adds only the loadouts the document names, so asking for another one
// gives null. The store is reused and emptied first, which drops the previous opponent's loadouts.
bool equipment_set_info_manager::load_info_enemy(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  if (!enemy_) enemy_ = std::make_unique<common_lib::data::data_struct>();
  enemy_->reset();
  for (auto it = in_obj->begin(); it != in_obj->end(); ++it) {
    const int64_t key = util::index_of_key(it.key());
    if (key < 0 || !is_loadout_key(static_cast<int32_t>(key))) continue;
    auto set = std::make_shared<equipment_set_info>(static_cast<int32_t>(key));
    set->load(&it.value());
    enemy_->add(static_cast<int32_t>(key), set);
  }
  return true;
}

bool equipment_set_info_manager::reset_enemy() {
  if (!enemy_) return false;
  // The store itself stays, so data_enemy() returns an empty store afterwards, not null.
  enemy_->reset();
  return true;
}

// The outcome of the write is dropped, so the results of the methods that call this describe the
// change in memory only.
void equipment_set_info_manager::save() { (void)data::save_data_set::getInstance().save(); }

// Saves the emptied loadouts at once, with loadout 0 current. The opponent's store is left alone.
bool equipment_set_info_manager::reset() {
  make_sets();
  current_set_index_ = 0;
  save();
  refresh_global_buff_after_change(-1);
  return true;
}

}  // namespace vesk::contents::equipment::logic::set_info
