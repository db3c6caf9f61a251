/*
 * Keeps the heroine's skill slots and decides when a skill may be cast. A table maps each filled
 * slot to its skill values, and one cooltime per slot on the heroine tells whether it is ready: no
 * running timer means ready. A cast copies the slot's values into her current skill and asks for
 * the skill state; the full cooltime starts later, once the skill has been used. Death and revival
 * save and restore the time left through the same table.
 */
#include "obj/hero/ui/util/util_skill.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_enum.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/converter/ability/converter_ability_skill_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/skill_rules.h"

namespace vesk::obj::hero::ui::util {

namespace {

namespace sk = ::vesk::obj::unit::skill_record;
using ::vesk::obj::hero::logic::hero_manager;
using ::vesk::obj::unit::unit_enum;
using ::vesk::obj::unit::data::unit_skill_data;

constexpr int SLOTS[] = {sk::skill_enum::SLOT_1, sk::skill_enum::SLOT_2, sk::skill_enum::SLOT_ADDITIONAL_1};

int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }

}  // namespace

// The table is built first, since each cooltime length is read from it. Slots without a skill are
// passed over.
bool util_skill::reset_skill_cooltime_all() {
  if (!hero_) return false;
  make_items();
  hero_->reset_skill_info();
  // No skill can be used in the first half-cooltime of a battle.
  for (int slot : SLOTS) reset_skill_cooltime(slot, true);
  return true;
}

// Starts from a new table, so a slot whose skill was taken off disappears, together with remaining
// times saved earlier.
bool util_skill::make_items() {
  items_ = std::make_unique<slot_table>();
  make_item_equipped(sk::skill_enum::SLOT_1);
  make_item_equipped(sk::skill_enum::SLOT_2);
  make_item_additional();
  return true;
}

void util_skill::make_item_equipped(int in_slot) {
  // In PvP the heroine fights without her equipped skills.
  if (common_lib::stage::stage_manager::is_dungeon_pvp(current_stage())) return;
  const bool enemy = hero_->team() == unit_enum::TEAM_ENEMY;
  auto& skills = ::vesk::logic::services::skills();
  const int index = skills.get_equipped_skill_index(enemy, -1, in_slot);
  if (index < 0) return;
  const auto owned = skills.get_learned_skill(enemy, index);
  const auto record = sk::local_data::getInstance().get_data_using_index(index);
  const auto hero_row = sk::skill_hero_data::local_data::getInstance().get_data_using_skill_index(index);
  // All three sources are needed: the learned skill gives the level's values, the hero row the
  // index and target type, and the record must have use type 0. Otherwise the slot stays empty.
  if (!owned || !record || !hero_row || record->use_type() != 0) return;
  unit_skill_data item;
  item.set_index(hero_row->skill_index());
  item.set_target_type(hero_row->target_type());
  // The owned record carries the player's skill level.
  item.set_ratio(owned->ratio);
  item.set_cooltime(owned->cooltime);
  item.set_duration(owned->duration);
  item.set_probability(owned->probability);
  (*items_)[in_slot] = item;
}

// Fills the extra slot from an ability instead of an equipped skill. It has no PvP exclusion, so
// this slot can be filled there too.
void util_skill::make_item_additional() {
  const bool enemy = hero_->team() == unit_enum::TEAM_ENEMY;
  // The enemy heroine's ability is looked up for the PvP dungeon whatever the current stage is.
  const int dungeon = enemy ? static_cast<int>(common_lib::stage::stage_enum::ID_DUNGEON_PVP) : current_stage();
  const auto* ability = ::vesk::logic::global_buff::global_buff_ability_manager::getInstance().get_ability_stat_data(
      ::vesk::logic::ability::ability_enum::TYPE_SKILL_THUNDER_BLACK_EQUIP_HERO, hero_->team(), dungeon, 1,
      unit_enum::UNIT_TYPE_HERO, -1, -1, -1);
  if (!ability) return;
  const int index = ::vesk::logic::converter::ability::converter_ability_skill_manager::getInstance().get_skill_index(
      ability->index());
  if (index < 0) return;
  unit_skill_data item;
  item.set_index(index);
  item.set_target_type(0);
  item.set_ratio(ability->ratio());
  item.set_cooltime(ability->cooltime());
  item.set_duration(ability->duration());
  item.set_probability(ability->probability());
  (*items_)[sk::skill_enum::SLOT_ADDITIONAL_1] = item;
}

const unit_skill_data* util_skill::get_item(int in_slot) const {
  if (!hero_ || !items_) return nullptr;
  auto it = items_->find(in_slot);
  return it == items_->end() ? nullptr : &it->second;
}

int util_skill::get_skill_index(int in_slot) const {
  const auto* item = get_item(in_slot);
  return item ? item->index() : -1;
}

// Finds the slot by its skill; if two slots held the same skill, the first in the table would
// answer. -1 when none has it.
int util_skill::get_slot_type(int in_skill_index) const {
  if (!hero_ || in_skill_index < 0 || !items_) return -1;
  for (const auto& [slot, item] : *items_)
    if (item.index() == in_skill_index) return slot;
  return -1;
}

double util_skill::get_skill_cooltime(int in_slot, bool in_is_half) const {
  const auto* item = get_item(in_slot);
  if (!item) return -1;
  const double c = ::vesk::obj::unit::util::skill_rules::get_cooltime(
      item->index(), hero_->get_cooltime_reduce_ratio(), hero_->get_cooltime_reduce_sec(), item->cooltime());
  // Reductions can push the time below a second, which counts as no cooltime. The test is on the
  // full time: 12 s gives 6 as its half, and 1.5 s still gives 0.75.
  if (c < 1) return -1;
  return in_is_half ? c * 0.5 : c;
}

bool util_skill::reset_skill_cooltime(int in_slot, bool in_is_half) {
  const int type = hero_manager::convert_skill_slot_to_cooltime_type(in_slot);
  if (type < 0) return false;
  const double sec = get_skill_cooltime(in_slot, in_is_half);
  // Refuses an empty slot (-1) and also a half time such as 0.75 s; no timer is started, so that
  // slot is ready at once.
  if (sec < 1) return false;
  return add_hero_skill_cooltime(type, sec);
}

// Relies on her current skill still being set, so it must run before the skill state's exit clears
// it.
bool util_skill::reset_skill_cooltime_after_use_skill() {
  if (!hero_) return false;
  const int index = hero_->skill_index();
  if (index < 0) return false;
  const int slot = get_slot_type(index);
  if (slot < 0) return false;
  return reset_skill_cooltime(slot, false);
}

bool util_skill::add_hero_skill_cooltime(int in_cooltime_type, double in_sec) {
  if (!hero_) return false;
  // Forced reset: a running timer of the type restarts at the new length, also a shorter one.
  if (hero_->add_cooltime(in_cooltime_type, in_sec, false, true, hero_->team() == unit_enum::TEAM_MY, true) < 0)
    return false;
  // The timer is running by now. A type without a slot or a slot without a skill has no button to
  // report to, which still counts as success.
  const int slot = hero_manager::convert_cooltime_type_to_skill_slot(in_cooltime_type);
  if (slot < 0) return true;
  const int index = get_skill_index(slot);
  if (index < 0) return true;
  dispatch_skill_remain_time(index, in_sec, false);
  return true;
}

bool util_skill::dispatch_skill_remain_time(int in_skill_index, double in_sec, bool in_is_using_skill) {
  if (!hero_) return false;
  return ::vesk::logic::battle::battle_manager::getInstance().dispatch_hero_skill_remain_time(
      in_skill_index, hero_->team(), in_sec, in_is_using_skill);
}

// Saves the time left per slot at her death. In the saved value 0 means ready, above 0 is seconds
// left, and a negative value means nothing was recorded.
bool util_skill::set_remain_skill_cooltime() {
  if (!hero_ || !items_) return false;
  for (auto& [slot, item] : *items_) {
    const int type = hero_manager::convert_skill_slot_to_cooltime_type(slot);
    if (type < 0) continue;
    // No running timer means the skill was ready (0).
    item.set_remain_cooltime(hero_->is_exist_cooltime(type) ? hero_->get_remain_cooltime(type) : 0);
  }
  return true;
}

bool util_skill::reset_skill_cooltime_after_revival() {
  if (!hero_) return false;
  hero_->reset_skill_info();
  if (!items_) return true;
  for (int slot : SLOTS) {
    const int type = hero_manager::convert_skill_slot_to_cooltime_type(slot);
    auto it = items_->find(slot);
    if (type < 0 || it == items_->end()) continue;
    // With 7 s left at death the slot restarts at 7 s, with 0 it stays ready, and with -1 it gets
    // its full cooltime. The saved value is used up here, so a later revival cannot reuse it.
    const double remain = it->second.remain_cooltime();
    it->second.set_remain_cooltime(-1);
    if (remain == 0) continue;
    if (remain < 0)
      reset_skill_cooltime(slot, false);
    else
      add_hero_skill_cooltime(type, remain);
  }
  return true;
}

// Reports each ready slot with 0, then in automatic control tries one of them. If several are
// ready, the last in the table's order is taken, as each overwrites the one before.
bool util_skill::check_use_skill() {
  if (!hero_ || !items_ || items_->empty() || hero_->is_dead()) return false;
  const unit_skill_data* ready = nullptr;
  for (const auto& [slot, item] : *items_) {
    const int type = hero_manager::convert_skill_slot_to_cooltime_type(slot);
    if (type < 0 || hero_->is_exist_cooltime(type)) continue;
    dispatch_skill_remain_time(item.index(), 0, false);
    ready = &item;
  }
  // Outside the automatic mode the ready reports light the buttons for the player.
  if (!ready || !hero_->is_skill_auto()) return false;
  return check_use_skill_internal(ready, false, false);
}

// A skill that is in none of her slots is refused here.
bool util_skill::check_use_skill_using_skill_index(int in_skill_index, bool in_is_from_manual, bool in_is_force) {
  const int slot = get_slot_type(in_skill_index);
  if (slot < 0) return false;
  return check_use_skill_internal(get_item(slot), in_is_from_manual, in_is_force);
}

bool util_skill::check_use_skill_internal(const unit_skill_data* in_item, bool in_is_from_manual, bool in_is_force) {
  if (!hero_ || !in_item || hero_->is_dead()) return false;
  const int slot = get_slot_type(in_item->index());
  const int type = hero_manager::convert_skill_slot_to_cooltime_type(slot);
  if (slot < 0 || type < 0 || hero_->is_exist_cooltime(type)) return false;
  // Sent before the checks on her state and control type, so the button shows the skill as ready
  // even when she cannot cast it now.
  dispatch_skill_remain_time(in_item->index(), 0, false);
  if (!hero_->is_action_enable_state()) return false;
  // in_is_force does not help here: outside automatic control only a manual request passes.
  if (!hero_->is_skill_auto() && !in_is_from_manual) return false;
  // The values must be in place before the state changes, because the skill state reads her skill
  // index on entry. If the state is refused they are cleared again, so no skill is left pending.
  if (!hero_->set_skill_info(*in_item)) return false;
  if (!hero_->set_skill_state(in_is_force)) {
    hero_->reset_skill_info();
    return false;
  }
  return true;
}

// With the pointer gone, later cooltime and cast requests answer false or -1 instead of reaching a
// disposed heroine.
void util_skill::dispose() {
  items_.reset();
  hero_ = nullptr;
}

}  // namespace vesk::obj::hero::ui::util
