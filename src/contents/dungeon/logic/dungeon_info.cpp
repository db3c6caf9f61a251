/*
 * Keeps one dungeon's stage counters and passes party and expedition calls on to two optional
 * parts, which the constructor creates or leaves null for good. Calls to a null part answer false
 * or null, so callers need not know which dungeons have one. Nothing here writes to disk: save and
 * load only convert to and from JSON, and the owner decides when to store it.
 */
#include "contents/dungeon/logic/dungeon_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/party_info/pet_party_info.h"

namespace vesk::contents::dungeon::logic {

namespace {
// The main progression (dungeon 20) ends at stage 2000; 2001 is the stage it stands at
// once that is cleared (the start button then refuses). A stored stage beyond is held
// to that range, as other levels are held to theirs: no scene, row or gate knows it.
constexpr int32_t MAIN_MAX_STAGE = 2001;
}  // namespace

dungeon_info::dungeon_info(int32_t in_index, bool in_use_party, int32_t in_party_size, std::string in_name,
                           int32_t in_enter_enable_stage_lv)
    : index_(in_index), name_(std::move(in_name)), enter_enable_stage_lv_(in_enter_enable_stage_lv) {
  // The callback captures this so that the expedition reads the live stage rather than a copy; the
  // record must therefore stay at its address, which the deleted copy operations help ensure.
  // Expedition dungeons count as having their party set from the start.
  const bool is_expedition = common_lib::stage::stage_manager::is_dungeon_expedition(in_index);
  if (is_expedition) {
    expedition_info_ = std::make_unique<expedition::api::expedition_info>(in_index, [this] { return current_stage_; });
    did_set_party_ = true;
  }
  if (in_use_party)
    party_info_ = std::make_unique<obj::pet::logic::party_info::pet_party_info>(-1, in_party_size, is_expedition);
}

dungeon_info::~dungeon_info() = default;

nlohmann::json dungeon_info::save() const {
  nlohmann::json obj = {{KEY_INDEX, index_},
                        {KEY_CURRENT_STAGE, current_stage_},
                        {KEY_MAX_STAGE_THIS_TIME, max_stage_this_time_},
                        {KEY_MAX_STAGE_ALL_TIME, max_stage_all_time_},
                        {KEY_PLAY_COUNT, play_count_},
                        {KEY_DID_SET_PARTY, did_set_party_}};
  if (party_info_) obj[KEY_PARTY_INFO] = party_info_->save();
  if (expedition_info_) obj[KEY_EXPEDITION_INFO] = expedition_info_->save();
  return obj;
}

bool dungeon_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null() || !in_obj->is_object()) return false;
  using reader_t = common_lib::save_data::record_reader;
  // Every field is read into a local and r.ok() is checked before the first member changes, so a
  // bad counter leaves the record as it was.
  reader_t r(in_obj);
  const int32_t index = r.get_int(KEY_INDEX, -1, -1);
  const int32_t current = r.get_int(KEY_CURRENT_STAGE, 0, 0, reader_t::LEVEL_CAP);
  const int32_t this_time = r.get_int(KEY_MAX_STAGE_THIS_TIME, 0, 0, reader_t::LEVEL_CAP);
  const int32_t all_time = r.get_int(KEY_MAX_STAGE_ALL_TIME, 0, 0, reader_t::LEVEL_CAP);
  const int32_t play_count = r.get_int(KEY_PLAY_COUNT, 0, 0);
  const bool did_set_party = r.get_bool(KEY_DID_SET_PARTY, false);
  const auto* party = r.get_object(KEY_PARTY_INFO);
  const auto* expedition = r.get_object(KEY_EXPEDITION_INFO);
  if (!r.ok()) return false;
  const bool is_main = (index < 0 ? index_ : index) == common_lib::stage::stage_enum::ID_DUNGEON_STORY;
  index_ = index;
  // For the main dungeon a stored 2500 becomes 2001, while 1500 stays as it is; the two bests are
  // held the same way.
  current_stage_ = is_main ? std::min(current, MAIN_MAX_STAGE) : current;
  max_stage_this_time_ = is_main ? std::min(this_time, MAIN_MAX_STAGE) : this_time;
  max_stage_all_time_ = is_main ? std::min(all_time, MAIN_MAX_STAGE) : all_time;
  play_count_ = play_count;
  did_set_party_ = did_set_party;
  bool parts_ok = true;
  // The load call stands before "&& parts_ok" so that the expedition is still loaded when the
  // party fails. By now the counters have changed, so after a false the caller must discard the
  // record, as load_into does by rebuilding the table.
  if (party && party_info_) parts_ok = party_info_->load(party) && parts_ok;
  if (expedition && expedition_info_) parts_ok = expedition_info_->load(expedition) && parts_ok;
  return parts_ok;
}

// A lower stage is accepted and leaves the bests alone. With bests of 80 this time and 120 ever,
// setting 90 raises the first to 90 and keeps 120.
bool dungeon_info::set_current_stage(int32_t in_value, bool) {
  if (in_value < 0 || in_value == current_stage_) return false;
  current_stage_ = in_value;
  if (in_value > max_stage_this_time_) max_stage_this_time_ = in_value;
  if (in_value > max_stage_all_time_) max_stage_all_time_ = in_value;
  return true;
}

// Both the current stage and this run's best go back to the start stage, which is 1 without the
// boost; the all-time best stays, since unlock checks read it.
bool dungeon_info::rebirth(bool in_use_boost) {
  const int32_t start = in_use_boost ? ::vesk::logic::services::rebirth().start_stage() : 1;
  current_stage_ = start;
  max_stage_this_time_ = start;
  return true;
}

bool dungeon_info::add_play_count() {
  ++play_count_;
  return true;
}

// An empty list still clears the party and marks it as set, yet answers false. A position in the
// list is a slot number, so {5, -1, 7} puts pet 5 in slot 0 and pet 7 in slot 2, and slot 1 is
// skipped.
bool dungeon_info::copy_party_data(const std::vector<int32_t>* in_pets) {
  if (!in_pets || !party_info_) return false;
  did_set_party_ = true;
  party_info_->party_reset();
  if (in_pets->empty()) return false;
  for (std::size_t slot = 0; slot < in_pets->size(); ++slot)
    if ((*in_pets)[slot] >= 0) (void)party_info_->party_set(static_cast<int32_t>(slot), (*in_pets)[slot], true);
  return true;
}

bool dungeon_info::party_set(int32_t in_slot, int32_t in_pet_index) {
  return party_info_ && party_info_->party_set(in_slot, in_pet_index);
}

bool dungeon_info::party_remove(int32_t in_pet_index) { return party_info_ && party_info_->party_remove(in_pet_index); }

bool dungeon_info::is_party(int32_t in_pet_index) const { return party_info_ && party_info_->is_party(in_pet_index); }

// Overwrites all three values unchecked, so unlike set_current_stage it can lower the bests.
bool dungeon_info::reset_stage(int32_t in_current, int32_t in_this_time, int32_t in_all_time) {
  current_stage_ = in_current;
  max_stage_this_time_ = in_this_time;
  max_stage_all_time_ = in_all_time;
  return true;
}

bool dungeon_info::start_expedition() { return expedition_info_ && expedition_info_->start(); }
bool dungeon_info::stop_expedition() { return expedition_info_ && expedition_info_->stop(); }
bool dungeon_info::is_playing_expedition() const { return expedition_info_ && expedition_info_->is_playing(); }

std::vector<int32_t>* dungeon_info::party_data() const { return party_info_ ? party_info_->party_data() : nullptr; }

}  // namespace vesk::contents::dungeon::logic
