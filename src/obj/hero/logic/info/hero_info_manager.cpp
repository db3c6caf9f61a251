/*
 * Owns the player's heroine record and, separately, the copy of a PvP opponent's. The save group
 * reaches both through the save_group_owner functions at the end, which forward to load, save,
 * load_enemy and reset_enemy. Calls that change the player's record, such as reset, rebirth and
 * add_berry, store it through save_data, while the opponent's copy is left out of save.
 */
#include "obj/hero/logic/info/hero_info_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/save_group_impl.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/data/save_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::hero::logic::info {

namespace {
constexpr int32_t INFINITY_TOWER = 24;
}  // namespace

hero_info_manager& hero_info_manager::getInstance() {
  static hero_info_manager instance;
  // Joins the reset registry once, on first use; the lambda needs no capture because instance is
  // static.
  static const bool joined = vesk::platform::reset_registry::join([] { (void)instance.reset(); });
  (void)joined;
  return instance;
}

hero_info_manager::hero_info_manager() : info_(std::make_unique<hero_info>()) {}
hero_info_manager::~hero_info_manager() = default;

nlohmann::json hero_info_manager::save() const { return info_ ? info_->save() : nlohmann::json(); }

bool hero_info_manager::load(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null() || !info_) return false;
  return info_->load(in_obj);
}

bool hero_info_manager::load_enemy(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  auto copy = std::make_unique<hero_info>();
  if (!copy->load(in_obj)) return false;
  // The opponent's dungeon records are copied before the heroine.
  (void)copy->hold_as_copy(::vesk::logic::services::dungeons().get_current_stage_enemy(INFINITY_TOWER));
  // Replaces the old copy only now that the new one has loaded and been held to its caps, so a
  // refused document leaves the previous opponent in place.
  info_enemy_ = std::move(copy);
  return true;
}

bool hero_info_manager::reset_enemy() {
  info_enemy_.reset();
  return true;
}

bool hero_info_manager::reset() {
  // Frees the old record, so pointers obtained through info() before this call dangle.
  info_ = std::make_unique<hero_info>();
  data::save_data::getInstance().save();
  return true;
}

bool hero_info_manager::rebirth() {
  if (!info_) return false;
  // Only the level goes back; reinforcement, berries and costume stay.
  info_->set_level(1);
  data::save_data::getInstance().save();
  return true;
}

bool hero_info_manager::add_normal() {
  (void)::vesk::logic::services::skills().add_basic_skill();
  return true;
}

bool hero_info_manager::check_exception() { return info_ && info_->check_exception(); }

bool hero_info_manager::refresh_stat(bool in_is_force, int32_t in_set_index) {
  // Dungeon -1 and team 1 are fixed here; a build for a particular dungeon goes to hero_info
  // directly, as in hero_manager::get_dps.
  return info_ && info_->refresh_stat(in_is_force, -1, 1, in_set_index);
}

bool hero_info_manager::reset_did_refresh_stat() { return info_ && info_->reset_did_refresh_stat(); }

bool hero_info_manager::add_berry(int32_t in_type, double in_value, bool in_need_save) {
  if (!info_ || !info_->add_berry(in_type, in_value)) return false;
  // The next unforced refresh_stat would otherwise keep the old stats if asked for the same set.
  info_->reset_did_refresh_stat();
  if (in_need_save) data::save_data::getInstance().save();
  return true;
}

}  // namespace vesk::obj::hero::logic::info

namespace vesk::common_lib::save_data {

// The heroine's record goes through load, save and load_enemy.
template <>
struct save_group_owner<obj::hero::logic::info::hero_info_manager> {
  using owner = obj::hero::logic::info::hero_info_manager;
  static bool load(const nlohmann::json& in_member) { return owner::getInstance().load(&in_member); }
  static nlohmann::json save() { return owner::getInstance().save(); }
  static bool load_enemy(const nlohmann::json* in_member) { return owner::getInstance().load_enemy(in_member); }
  static bool reset_enemy() { return owner::getInstance().reset_enemy(); }
};

}  // namespace vesk::common_lib::save_data

// The save group of these records is made here.
template vesk::obj::hero::logic::data::save_data& vesk::obj::hero::logic::data::save_data::getInstance();
