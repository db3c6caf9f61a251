/*
 * Holds one heroine's progress and turns it into stats on request. load fills the fields from a
 * save object and falls back to defaults if a part fails to read; the level cap is recomputed from
 * the rebirth service after that and after each stat build. refresh_stat picks the effective
 * levels and hands its own stat and ability containers to hero_manager for filling, remembering
 * the set they were built for. check_exception repairs the player's record, and hold_as_copy an
 * opponent's.
 */
#include "obj/hero/logic/info/hero_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/hero/logic/data/save_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/unit/info/unit_berry_info.h"
#include "obj/unit/info/unit_styling_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::hero::logic::info {

hero_info::hero_info()
    : berry_(std::make_unique<unit::info::unit_berry_info>()),
      styling_(std::make_unique<unit::info::unit_styling_info>()),
      stat_(std::make_unique<unit::stat::unit_stat>()),
      ability_(std::make_unique<::vesk::logic::ability::ability_container>()) {
  refresh_lv_max();
  apply_balancing_test();
}

hero_info::~hero_info() = default;

void hero_info::apply_balancing_test() {
  if (!conf::is_balancing_test()) return;
  // Balancing runs start at a fixed 400, well under their cap of 4000, and since load calls this
  // last, the stored levels are overridden.
  level_ = 400;
  reinforcement_lv_ = 0;
}

void hero_info::refresh_lv_max() {
  if (conf::is_balancing_test()) {
    lv_max_ = LV_MAX_BALANCING_TEST;
    return;
  }
  lv_max_ = LV_MAX_BASE + ::vesk::logic::services::rebirth().hero_max_lv_add();
}

nlohmann::json hero_info::save() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_LV] = level_;
  obj[KEY_REINFORCEMENT_LV] = reinforcement_lv_;
  obj[KEY_LEVEL_UP_LOCK] = is_level_up_lock_;
  obj[KEY_BERRY] = berry_->save();
  obj[KEY_STYLING] = styling_->save();
  return obj;
}

bool hero_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_obj);
  const int32_t level = r.get_int(KEY_LV, 1, 1, reader_t::LEVEL_CAP);
  const int32_t reinforcement_lv = r.get_int(KEY_REINFORCEMENT_LV, 0, 0, reader_t::LEVEL_CAP);
  const bool lock = r.get_bool(KEY_LEVEL_UP_LOCK, false);
  const auto* berry = r.get_object(KEY_BERRY);
  const auto* styling = r.get_object(KEY_STYLING);
  // The values were read into locals first, so a bad field changes nothing here; berry and costume
  // load in place, which is why ok is asked again below.
  if (r.ok()) {
    level_ = level;
    reinforcement_lv_ = reinforcement_lv;
    is_level_up_lock_ = lock;
    if (berry) (void)r.require(berry_->load(berry), KEY_BERRY);
    if (styling) (void)r.require(styling_->load(styling), KEY_STYLING);
  }
  if (!r.ok()) {
    // Nothing of a record that does not read stays: the heroine starts from her defaults.
    level_ = 1;
    reinforcement_lv_ = 0;
    is_level_up_lock_ = false;
    (void)berry_->reset();
    (void)styling_->reset();
  }
  refresh_lv_max();
  apply_balancing_test();
  return r.ok();
}

bool hero_info::refresh_stat(bool in_is_force, int32_t in_dungeon_index, int32_t in_team, int32_t in_set_index,
                             bool in_tutorial_rule) {
  if (!stat_) return false;
  // Only the set index is compared. A changed level, dungeon, team or berry ratio needs
  // in_is_force or an earlier reset_did_refresh_stat, whose -999 matches no real set index.
  if (!in_is_force && in_set_index == last_built_set_) return false;
  int32_t lv = unit::unit_manager::getInstance().get_lv_using_dungeon(level_, in_dungeon_index);
  int32_t reinforcement_lv = reinforcement_lv_;
  auto& tuto = ::vesk::logic::services::tutorial();
  // Changes only the locals, so the saved levels survive the tutorial.
  if (in_tutorial_rule && (tuto.is_playing(1) || tuto.is_playing(31))) {
    lv = 1;
    reinforcement_lv = 0;
  }
  (void)hero_manager::getInstance().refresh_stat(stat_.get(), ability_.get(), lv, reinforcement_lv, in_team,
                                                 in_set_index, in_tutorial_rule);
  refresh_lv_max();
  last_built_set_ = in_set_index;
  return true;
}

bool hero_info::reset_did_refresh_stat() {
  last_built_set_ = STALE_SET;
  return true;
}

bool hero_info::add_berry(int32_t in_type, double in_value) {
  // Zero and negative amounts are refused. The stat cache is not touched here, so marking it stale
  // is up to the caller, as hero_info_manager::add_berry does.
  if (in_value <= 0) return false;
  switch (in_type) {
    case 0:
      return berry_->add_atk_ratio(in_value);
    case 1:
      return berry_->add_def_ratio(in_value);
    case 2:
      return berry_->add_skill_atk_ratio(in_value);
    case 3:
      return berry_->add_skill_def_ratio(in_value);
    case 4:
      return berry_->add_hp_ratio(in_value);
    default:
      return false;
  }
}

bool hero_info::check_exception() {
  bool changed = false;
  // The reset works on the record hero_manager fetches, not on this object, so call this method on
  // the player's own record only.
  if (reinforcement_lv_ > lv_max_) {
    (void)hero_manager::getInstance().reinforcement_lv_reset();
    changed = true;
  }
  if (check_exception_berry(false)) changed = true;
  if (changed) data::save_data::getInstance().save();
  return true;
}

bool hero_info::hold_as_copy(int32_t in_tower_stage) {
  bool changed = false;
  // A copy's lv_max_ comes from the player's rebirth service, not the opponent's, so the reachable
  // addition counts as well: with lv_max_ 120 and 150 reachable the cap is 250, and a
  // reinforcement of 251 falls to 0 while 250 stays.
  const int32_t cap = std::max(lv_max_, LV_MAX_BASE + ::vesk::logic::services::rebirth().hero_max_lv_add_reachable());
  if (reinforcement_lv_ > cap) {
    reinforcement_lv_ = 0;
    changed = true;
  }
  if (berry_->hold_to_caps(in_tower_stage)) changed = true;
  return changed;
}

bool hero_info::check_exception_berry(bool in_is_infinity_tower_restore) {
  return berry_->check_exception(in_is_infinity_tower_restore);
}

bool hero_info::equip_styling(int32_t in_index) {
  if (in_index < 0) return false;
  return styling_->equip(in_index);
}

bool hero_info::unequip_styling() { return styling_->unequip(); }

int32_t hero_info::styling_index() const { return styling_->equip_index(); }

}  // namespace vesk::obj::hero::logic::info
