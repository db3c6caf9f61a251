/*
 * Holds the player's equipped skills as numbered sets in one container and an opponent's in a
 * second one, made on the first opponent load. Reads and edits pass a set number through get_info
 * or get_info_enemy, where set_in_use resolves -1, and the edit itself happens inside the
 * skill_set_info that was found. A successful equip or unequip then runs through after_change,
 * which can save and can have skill_manager rebuild its buffs. The opponent's learned skills have
 * to be in skill_info_manager before load_info_enemy runs, because its filter looks them up there.
 */
#include "contents/skill/logic/set_info/skill_set_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/skill/logic/data/save_data_set.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info.h"
#include "contents/skill/logic/skill_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::skill::logic::set_info {

namespace {
bool is_arena_shown() {
  return common_lib::stage::stage_manager::getInstance().current_stage_id() ==
         common_lib::stage::stage_enum::ID_DUNGEON_PVP;
}

// std::stoi throws on a key such as "abc" and on a number out of range. Both come out as -1, which
// the caller skips, so one odd key does not abort the whole load.
int32_t read_index(const std::string& in_key) {
  try {
    return std::stoi(in_key);
  } catch (...) {
    return -1;
  }
}
}  // namespace

skill_set_info_manager& skill_set_info_manager::getInstance() {
  static skill_set_info_manager instance;
  // The static makes the join happen once, on the first call. The lambda needs no capture because
  // instance is a static local.
  static const bool joined = platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void skill_set_info_manager::clear() {
  make_empty_sets();
  current_set_index_ = 0;
  // Dropping the container, where reset_enemy only empties it, brings back the state in which
  // get_info_enemy returns nullptr.
  data_enemy_.reset();
}

skill_set_info_manager::skill_set_info_manager() { make_empty_sets(); }

void skill_set_info_manager::make_empty_sets() {
  data_.reset();
  for (int32_t i = 0; i < ::vesk::obj::unit::skill_record::skill_enum::SET_COUNT; ++i)
    data_.add(i, std::make_shared<skill_set_info>(i));
}

nlohmann::json skill_set_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  for (int32_t i : data_.index_vec())
    if (auto set = data_.get<skill_set_info>(i)) out[std::to_string(i)] = set->save();
  return out;
}

bool skill_set_info_manager::load_info(const nlohmann::json* in_data) {
  if (!in_data) return false;
  // The sets are emptied before the record is read, so a set missing from it ends up empty instead
  // of keeping its old skills.
  for (int32_t i : data_.index_vec())
    if (auto set = data_.get<skill_set_info>(i)) set->reset();
  // A JSON null succeeds with empty sets; an array or a number fails, also with the sets emptied.
  if (!in_data->is_object()) return in_data->is_null();
  common_lib::save_data::record_reader r(in_data);
  r.for_each_indexed("skill set", [&](int32_t in_index, const nlohmann::json& in_record) {
    auto set = data_.get<skill_set_info>(in_index);
    // An index beyond the fixed ones gets its own set, so after a load data_ can hold more than
    // SET_COUNT entries.
    if (!set) {
      set = std::make_shared<skill_set_info>(in_index);
      data_.add(in_index, set);
    }
    return set->load(&in_record);
  });
  // A failure reported by the reader also throws away the sets already read, so no half-loaded
  // state remains.
  if (!r.ok()) make_empty_sets();
  return r.ok();
}

bool skill_set_info_manager::load_info_enemy(const nlohmann::json* in_data) {
  if (!in_data) return false;
  if (!data_enemy_)
    data_enemy_ = std::make_unique<common_lib::data::data_struct>();
  else
    data_enemy_->reset();
  if (!in_data->is_object()) return true;
  const auto& skills = info::skill_info_manager::getInstance();
  const auto& manager = skill_manager::getInstance();
  for (const auto& [key, record] : in_data->items()) {
    const int32_t index = read_index(key);
    if (index < 0 || record.is_null()) continue;
    auto set = std::make_shared<skill_set_info>(index);
    // An opponent's set that does not read is left out: the battle goes on without it.
    if (!set->load(&record)) continue;
    // The slots are emptied on the set object itself, which bypasses after_change and with it the
    // save and the buff rebuild meant for the player's sets.
    for (int32_t slot = ::vesk::obj::unit::skill_record::skill_enum::SLOT_START;
         slot < ::vesk::obj::unit::skill_record::skill_enum::SLOT_END; ++slot) {
      const int32_t skill = set->get_skill_index(slot);
      if (skill < 0) continue;
      const auto row = manager.get_data(skill);
      if (!row || row->use_type() == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_ACTIVE ||
          !skills.get_info_enemy(skill))
        set->unequip_skill_using_slot(slot);
    }
    data_enemy_->add(index, set);
  }
  return true;
}

bool skill_set_info_manager::reset_enemy() {
  if (!data_enemy_) return false;
  data_enemy_->reset();
  return true;
}

nlohmann::json skill_set_info_manager::save_etc_info() const { return nlohmann::json{{"c_s_i", current_set_index_}}; }

bool skill_set_info_manager::load_etc_info(const nlohmann::json* in_data) {
  if (!in_data) return false;
  common_lib::save_data::record_reader r(in_data);
  const int32_t index = r.get_int("c_s_i", 0);
  // A failed read leaves the current index as it was. The sets should be loaded earlier, since the
  // index is checked against data_.
  if (!r.ok()) return false;
  // An index naming no set would make every equip into the set in use fail.
  current_set_index_ = data_.get<skill_set_info>(index) ? index : 0;
  return true;
}

bool skill_set_info_manager::reset() {
  make_empty_sets();
  current_set_index_ = 0;
  save();
  skill_manager::getInstance().refresh_global_buff(true);
  return true;
}

// The arena test comes before the side test, so there both sides use the PvP set. With current set
// 2, -1 gives 2 for the player elsewhere and 0 for the opponent; an explicit 1 stays 1 everywhere.
int32_t skill_set_info_manager::set_in_use(int32_t in_set, bool in_is_enemy) const {
  if (in_set != -1) return in_set;
  if (is_arena_shown()) return ::vesk::obj::unit::skill_record::skill_enum::SET_INDEX_PVP;
  return in_is_enemy ? 0 : current_set_index_;
}

std::shared_ptr<skill_set_info> skill_set_info_manager::get_info(int32_t in_set) const {
  return data_.get<skill_set_info>(set_in_use(in_set, false));
}

std::shared_ptr<skill_set_info> skill_set_info_manager::get_info_enemy(int32_t in_set) const {
  if (!data_enemy_) return nullptr;
  return data_enemy_->get<skill_set_info>(set_in_use(in_set, true));
}

// Reached only after the set accepted the change, so a refused equip neither saves nor rebuilds.
void skill_set_info_manager::after_change(int32_t in_set, bool in_is_save) {
  if (in_is_save) save();
  if (in_set == -1 || in_set == current_set_index_) skill_manager::getInstance().refresh_global_buff(false);
}

bool skill_set_info_manager::equip_skill(int32_t in_set, int32_t in_slot, int32_t in_skill_index, bool in_is_save) {
  const auto set = get_info(in_set);
  if (!set || !set->equip_skill(in_slot, in_skill_index)) return false;
  after_change(in_set, in_is_save);
  return true;
}

bool skill_set_info_manager::unequip_skill_using_slot(int32_t in_set, int32_t in_slot, bool in_is_save) {
  const auto set = get_info(in_set);
  if (!set || !set->unequip_skill_using_slot(in_slot)) return false;
  after_change(in_set, in_is_save);
  return true;
}

bool skill_set_info_manager::unequip_skill_using_skill_index(int32_t in_set, int32_t in_skill_index, bool in_is_save) {
  const auto set = get_info(in_set);
  if (!set || !set->unequip_skill_using_skill_index(in_skill_index)) return false;
  after_change(in_set, in_is_save);
  return true;
}

bool skill_set_info_manager::unequip_all_using_skill_index(int32_t in_skill_index, bool in_is_save) {
  if (data_.size() == 0) return false;
  // Passing false avoids one save per set; after_change still rebuilds the buffs when the current
  // set loses the skill.
  for (int32_t i : data_.index_vec()) unequip_skill_using_skill_index(i, in_skill_index, false);
  // One save at the end, whatever in_is_save says.
  (void)in_is_save;
  save();
  // True means the sets were gone through, not that one of them held the skill.
  return true;
}

// An unknown set gives -1, so to a caller it reads like an empty slot.
int32_t skill_set_info_manager::get_skill_index(int32_t in_set, int32_t in_slot) const {
  const auto set = get_info(in_set);
  return set ? set->get_skill_index(in_slot) : -1;
}

int32_t skill_set_info_manager::get_skill_index_enemy(int32_t in_set, int32_t in_slot) const {
  const auto set = get_info_enemy(in_set);
  return set ? set->get_skill_index(in_slot) : -1;
}

int32_t skill_set_info_manager::get_skill_slot_index(int32_t in_set, int32_t in_skill_index) const {
  const auto set = get_info(in_set);
  return set ? set->get_skill_slot_index(in_skill_index) : -1;
}

bool skill_set_info_manager::is_equipped_skill(int32_t in_set, int32_t in_skill_index) const {
  const auto set = get_info(in_set);
  return set && set->is_equipped_skill(in_skill_index);
}

// Copies set 0 into an empty set and leaves a set with skills alone. Saving is left to the caller.
bool skill_set_info_manager::clone_if_empty(int32_t in_set) {
  const auto set = get_info(in_set);
  const auto first = data_.get<skill_set_info>(0);
  if (!set || !first || !set->is_empty()) return false;
  set->clone(&first->info());
  return true;
}

bool skill_set_info_manager::check_exception() {
  for (int32_t i = 0; i < ::vesk::obj::unit::skill_record::skill_enum::SET_COUNT; ++i)
    if (!data_.get<skill_set_info>(i)) return false;
  for (int32_t i : data_.index_vec()) check_exception_info(i);
  return true;
}

bool skill_set_info_manager::check_exception_info(int32_t in_set) {
  const auto set = get_info(in_set);
  return set && set->check_exception();
}

void skill_set_info_manager::set_current_set_index(int32_t in_index) {
  if (in_index == current_set_index_ || in_index < 0 || !data_.get<skill_set_info>(in_index)) return;
  current_set_index_ = in_index;
  // The index is switched before the save and the rebuild so that both work with the new set. The
  // event goes last, when the buffs already fit it.
  save();
  skill_manager::getInstance().refresh_global_buff(false);
  dispatch_event_with(EVENT_SET_CHANGE);
}

bool skill_set_info_manager::save() { return data::save_data_set::getInstance().save(); }

}  // namespace vesk::contents::skill::logic::set_info

// The save group of these records is made here.
template vesk::contents::skill::logic::data::save_data_set&
vesk::contents::skill::logic::data::save_data_set::getInstance();
