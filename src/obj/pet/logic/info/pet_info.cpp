/*
 * Keeps one pet's growth values and builds its battle stats on demand. The constructor takes the
 * identity from the table row, and load then replaces the growth values with saved ones.
 * refresh_stat works out the effective levels and has pet_manager fill the stat and ability
 * objects, remembering only the dungeon they were built for. After a change of level, star or
 * equipment, the caller must therefore force a refresh or call reset_did_refresh_stat first.
 */
#include "obj/pet/logic/info/pet_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/util.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::pet::logic::info {

pet_info::pet_info(const data::pet_data* in_row)
    : equipment_(std::make_unique<unit::info::pet_equipment_info>()),
      equipment_pvp_(std::make_unique<unit::info::pet_equipment_info>()),
      ring_pet_(std::make_unique<pet_equipment_ring_pet_info>()),
      ring_pet_pvp_(std::make_unique<pet_equipment_ring_pet_info>()),
      stat_(std::make_unique<unit::stat::unit_stat>()),
      ability_(std::make_unique<::vesk::logic::ability::ability_container>()) {
  // The owned parts are allocated before this check, so even an empty pet has non-null equipment,
  // ring pet, stat and ability objects. Its index stays -1, which makes both maximum levels 0.
  if (!in_row || !in_row->base_stat()) return;
  index_ = in_row->index();
  star_ = std::max(1, in_row->star());
  stat_->set_using_base_stat(in_row->base_stat());
  refresh_base_cap();
  apply_balancing_test();
}

pet_info::~pet_info() = default;

void pet_info::apply_balancing_test() {
  if (!conf::is_balancing_test()) return;
  level_ = 400;
  reinforcement_lv_ = 0;
  transcedence_lv_ = 0;
  // With transcendence back at 0 the base cap is 300, so the level of 400 set above stands over
  // it.
  refresh_base_cap();
}

void pet_info::set_transcedence_lv(int32_t in_v) {
  if (in_v < 0) return;
  transcedence_lv_ = in_v;
  // The base cap is derived from this level and must follow it: level 2 gives 300 + 200 * 2 = 700.
  refresh_base_cap();
}

// Level and reinforcement share the base cap and differ only in the buff ability added to it. The
// buff is asked for the current stage, so the result is computed on each call and not stored. Its
// fraction is cut off: a base of 500 with a buff of 10.9 gives 510.
int32_t pet_info::cap_with(int32_t in_ability) const {
  const auto stage = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const double add = ::vesk::logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(
      in_ability, stage, 1, 999, 1, -1, -1);
  return base_cap_ + static_cast<int32_t>(add);
}

int32_t pet_info::lv_max() const { return index_ < 0 ? 0 : cap_with(ABILITY_LEVEL_MAX_ADD); }
int32_t pet_info::reinforcement_lv_max() const {
  return index_ < 0 ? 0 : cap_with(ABILITY_REINFORCEMENT_LEVEL_MAX_ADD);
}

nlohmann::json pet_info::save() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INDEX] = index_;
  obj[KEY_CARD_COUNT] = card_count_;
  obj[KEY_STAR] = star_;
  obj[KEY_LV] = level_;
  obj[KEY_REINFORCEMENT_LV] = reinforcement_lv_;
  obj[KEY_TRANSCEDENCE_LV] = transcedence_lv_;
  obj[KEY_LEVEL_UP_LOCK] = is_level_up_lock_;
  obj[KEY_EQUIPMENT] = equipment_->save();
  obj[KEY_EQUIPMENT_PVP] = equipment_pvp_->save();
  obj[KEY_RING_PET] = ring_pet_->save();
  obj[KEY_RING_PET_PVP] = ring_pet_pvp_->save();
  return obj;
}

bool pet_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  const auto& o = *in_obj;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_obj);
  // Each value is held to the range its setters keep, so that a damaged record can
  // neither lock a pet out of its stat build and growth nor make them run for ever.
  const int32_t index = r.get_int(KEY_INDEX, 0, 0);
  const int32_t card_count = r.get_int(KEY_CARD_COUNT, 0, 0);
  const int32_t star = r.get_int(KEY_STAR, 1, 1, logic::pet_enum::STAR_MAX);
  const int32_t level = r.get_int(KEY_LV, 1, 1, reader_t::LEVEL_CAP);
  const int32_t reinforcement_lv = r.get_int(KEY_REINFORCEMENT_LV, 0, 0, reader_t::LEVEL_CAP);
  const int32_t transcedence_lv = r.get_int(KEY_TRANSCEDENCE_LV, 0, 0, logic::pet_enum::TRANSCEDENCE_LV_MAX);
  const bool lock = r.get_bool(KEY_LEVEL_UP_LOCK, false);
  // Everything was read into locals, so a refused record leaves the pet exactly as it was.
  if (!r.ok()) return false;
  index_ = index;
  card_count_ = card_count;
  star_ = star;
  level_ = level;
  reinforcement_lv_ = reinforcement_lv;
  transcedence_lv_ = transcedence_lv;
  is_level_up_lock_ = lock;
  if (o.is_object()) {
    // Gives a null pointer for an absent key. The ring pets answer that with false and keep their
    // present value; the results are not checked, so a record without loadouts still loads.
    const auto member = [&](const char* in_key) -> const nlohmann::json* {
      auto it = o.find(in_key);
      return it == o.end() ? nullptr : &*it;
    };
    equipment_->load(member(KEY_EQUIPMENT));
    equipment_pvp_->load(member(KEY_EQUIPMENT_PVP));
    ring_pet_->load(member(KEY_RING_PET));
    ring_pet_pvp_->load(member(KEY_RING_PET_PVP));
  }
  // The transcendence level was assigned directly, not through its setter, so the cap has to be
  // derived again here.
  refresh_base_cap();
  apply_balancing_test();
  return true;
}

bool pet_info::refresh_stat(bool in_is_force, int32_t in_dungeon_index, int32_t in_lv, int32_t in_team,
                            bool in_tutorial_rule) {
  // Only the dungeon is compared. A call for the same dungeon with another level, team or tutorial
  // flag keeps the earlier build unless it is forced.
  if (!in_is_force && cached_dungeon_ == in_dungeon_index) return false;
  // An in_lv below 1 means the pet's own level. Either one passes through the dungeon's level rule
  // before use.
  int32_t lv = unit::unit_manager::getInstance().get_lv_using_dungeon(in_lv >= 1 ? in_lv : level_, in_dungeon_index);
  int32_t reinforcement_lv = reinforcement_lv_;
  int32_t transcedence_lv = transcedence_lv_;
  auto& tuto = ::vesk::logic::services::tutorial();
  // Only the local copies are lowered, so the pet's saved levels survive the tutorial; the star is
  // passed on unchanged.
  if (in_tutorial_rule && (tuto.is_playing(1) || tuto.is_playing(31))) {
    lv = 1;
    reinforcement_lv = 0;
    transcedence_lv = 0;
  }
  (void)pet_manager::getInstance().refresh_stat(index_, stat_.get(), ability_.get(), lv, reinforcement_lv, star_,
                                                transcedence_lv, in_dungeon_index, in_team, in_tutorial_rule);
  cached_dungeon_ = in_dungeon_index;
  return true;
}

bool pet_info::check_exception() {
  // Both loadouts are checked before the results are joined; a direct || would skip the PvP one
  // whenever the normal one reports true.
  const bool normal = equipment_->check_exception(false);
  const bool pvp = equipment_pvp_->check_exception(true);
  return normal || pvp;
}

unit::info::pet_equipment_info* pet_info::get_equipment_info(int32_t in_set_index) const {
  return in_set_index == PVP_SET ? equipment_pvp_.get() : equipment_.get();
}

unit::info::pet_equipment_info* pet_info::get_equipment_info_using_dungeon_index(int32_t in_dungeon_index) const {
  // Set 0 stands for the normal loadout here; any set other than PVP_SET would select the same
  // object.
  return get_equipment_info(in_dungeon_index == common_lib::stage::stage_enum::ID_DUNGEON_PVP ? PVP_SET : 0);
}

// The pointer stays owned by this pet and must not outlive it.
pet_equipment_ring_pet_info* pet_info::get_ring_pet_info(int32_t in_set_index) const {
  return in_set_index == PVP_SET ? ring_pet_pvp_.get() : ring_pet_.get();
}

pet_equipment_ring_pet_info* pet_info::get_ring_pet_info_using_dungeon_index(int32_t in_dungeon_index) const {
  return get_ring_pet_info(in_dungeon_index == common_lib::stage::stage_enum::ID_DUNGEON_PVP ? PVP_SET : 0);
}

}  // namespace vesk::obj::pet::logic::info
