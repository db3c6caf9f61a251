/*
 * Levels the heroine from her slot: a tap goes from on_click to level_up, which asks the heroine
 * manager and then hands over to the shared level_up_complete. The record is reached through
 * info(), which answers null until set_info has found it and again after dispose, so the methods
 * that read it return false outside that span. The slot's own saves sit in do_after_level_up and
 * check_lock_toggle, not in level_up.
 */
#include "stages/ingame_abstract/game_ui/character_info_item_hero.h"

#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
obj::hero::logic::hero_manager& heroine() { return obj::hero::logic::hero_manager::getInstance(); }
}  // namespace

std::shared_ptr<character_info_item_hero> character_info_item_hero::create(
    std::weak_ptr<character_info_abstract> in_owner) {
  auto item = platform::make_node<character_info_item_hero>(std::move(in_owner));
  item->construct();
  return item;
}

character_info_item_hero::character_info_item_hero(std::weak_ptr<character_info_abstract> in_owner)
    : character_info_item(UNIT_TYPE_HERO, 0, std::move(in_owner)) {}

obj::hero::logic::info::hero_info* character_info_item_hero::info() const {
  return has_info_ ? obj::hero::logic::info::hero_info_manager::getInstance().info() : nullptr;
}

bool character_info_item_hero::set_info() {
  // The record is looked up by set_lv, which set_info_hero runs.
  has_info_ = true;
  // A failed lookup puts the flag back to false, so info() answers null again and later taps or
  // level-up-all calls are refused.
  has_info_ = set_info_hero();
  return has_info_;
}

bool character_info_item_hero::set_lv() {
  const auto* record = info();
  return record && set_lv_internal(record->level(), record->reinforcement_lv());
}

void character_info_item_hero::on_click() { level_up(true, false); }

bool character_info_item_hero::level_up(bool in_need_show_notice, bool in_is_level_up_all) {
  const auto* record = info();
  // The lock is tested before the manager is asked, so a locked heroine is passed over by a tap
  // and by level-up-all alike.
  if (!record || record->is_level_up_lock()) return false;
  if (!heroine().level_up(true, in_need_show_notice)) return false;
  level_up_complete(in_is_level_up_all);
  return true;
}

bool character_info_item_hero::do_after_level_up() {
  auto* record = info();
  // The base step runs first, and its false ends the call before anything is written.
  if (!record || !character_info_item::do_after_level_up()) return false;
  record->reset_did_refresh_stat();
  heroine().save();
  logic::user::user_data::getInstance().save();
  return true;
}

bool character_info_item_hero::refresh_level_up_cost() {
  if (mode() != 1) return false;
  const double cost = heroine().level_up_cost();
  // A cost below 1 counts as no price: 0 leaves the shown cost as it is and returns false, while 1
  // is shown.
  if (cost < 1) return false;
  return refresh_level_up_cost_internal(cost);
}

// Both arguments are ignored: whatever mode the bar switches to, this slot sets up its level-up
// mode again.
bool character_info_item_hero::set_mode(int /*in_mode*/, bool /*in_is_animate*/) { return set_mode_level_up(); }

bool character_info_item_hero::check_lock_toggle(bool in_is_force) {
  auto* record = info();
  if (!record || !may_toggle_lock(in_is_force)) return false;
  record->set_level_up_lock(!record->is_level_up_lock());
  // The flag is read back after the flip, so the shared step gets the new state: an unlocked
  // record passes true here.
  after_lock_toggle(record->is_level_up_lock());
  heroine().save();
  return true;
}

bool character_info_item_hero::refresh_lock() { return refresh_lock_internal(is_locking()); }

// A missing record, a locked one and one at the highest level all answer false.
bool character_info_item_hero::is_level_up_enable() const {
  const auto* record = info();
  return record && !record->is_level_up_lock() && !record->is_lv_max();
}

bool character_info_item_hero::is_locking() const {
  const auto* record = info();
  return record && record->is_level_up_lock();
}

void character_info_item_hero::dispose() {
  // A hold still running saves as a release does, while the record is still known.
  remove_event_enter_frame();
  has_info_ = false;
  character_info_item::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
