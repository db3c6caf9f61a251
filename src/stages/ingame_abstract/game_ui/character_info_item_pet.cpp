/*
 * Runs a pet's slot in two modes that share one place: the skill overlay and the level-up panel.
 * on_click picks the action by the bar's mode, while part_ keeps the pet's record, its battle unit
 * and the death flag for both. Level-ups go through the pet manager, and set_mode_skill swaps the
 * panel for the overlay and brings the slot up to date with the pet's state.
 */
#include "stages/ingame_abstract/game_ui/character_info_item_pet.h"

#include "logic/formula/formula_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/mode_skill.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<character_info_item_pet> character_info_item_pet::create(
    int in_pet_index, std::weak_ptr<character_info_abstract> in_owner) {
  auto item = platform::make_node<character_info_item_pet>(in_pet_index, std::move(in_owner));
  item->construct();
  return item;
}

void character_info_item_pet::init() {
  // The shared slot is built first, because the two calls below act on parts it has made.
  character_info_pet_slot::init();
  set_visible_mode_level_up(false);
  set_visible_mode_skill(false);
}

bool character_info_item_pet::reset() {
  // The kept unit is dropped so that the next lookup searches the player's pet list again instead
  // of reusing the one found before the reset.
  part_.forget_pet();
  set_revival();
  return character_info_item::reset();
}

void character_info_item_pet::on_click() {
  // Any mode other than these two, such as the -1 of a slot without bar, makes the tap do nothing.
  if (mode() == character_info_abstract::MODE_SKILL)
    part_.use_skill(true);
  else if (mode() == character_info_abstract::MODE_LEVEL_UP)
    level_up(true, false);
}

bool character_info_item_pet::level_up(bool in_need_show_notice, bool in_is_level_up_all) {
  const auto* record = part_.info();
  if (!record || record->is_level_up_lock()) return false;
  if (!obj::pet::logic::pet_manager::getInstance().level_up(unit_index_, true, in_need_show_notice)) return false;
  level_up_complete(in_is_level_up_all);
  return true;
}

bool character_info_item_pet::do_after_level_up() {
  auto* record = part_.info();
  if (!record || !character_info_item::do_after_level_up()) return false;
  record->reset_did_refresh_stat();
  // The mission is given the level reached, not the number of levels gained: a hold that takes the
  // pet from 10 to 14 reports 14.
  logic::services::missions().set_value(obj::pet::logic::pet_manager::MISSION_PET_LEVEL_UP, record->level(), true);
  obj::pet::logic::info::pet_info_manager::getInstance().save();
  logic::user::user_data::getInstance().save();
  return true;
}

bool character_info_item_pet::refresh_level_up_cost() {
  const auto* record = part_.info();
  // The cost comes straight from the formula, by level and star, so a pet at its highest level has
  // to be turned away here.
  if (!record || mode() != character_info_abstract::MODE_LEVEL_UP || record->is_lv_max()) return false;
  const double cost = logic::formula::formula_manager::getInstance().get_level_up_cost(record->level(), record->star());
  if (cost < 1) return false;
  return refresh_level_up_cost_internal(cost);
}

bool character_info_item_pet::set_visible_mode_skill(bool in_visible) {
  if (!part_.overlay()) return false;
  part_.overlay()->set_visible(in_visible);
  return true;
}

bool character_info_item_pet::set_mode_skill() {
  // A hold still running is ended first, which saves as a release does; otherwise it could go on
  // levelling behind the hidden panel.
  remove_event_enter_frame();
  // The panel goes before set_enabled is reached, since a visible panel with a pet that cannot be
  // levelled would force the slot grey and disabled.
  set_visible_mode_level_up(false);
  // The overlay must be visible before the remaining time is set, because the part answers false
  // and changes nothing while it is hidden.
  set_visible_mode_skill(true);
  // A dead pet returns early, so the cooldown step below cannot enable its slot.
  if (part_.is_dead()) {
    set_gray_filter();
    set_enabled(false);
    return true;
  }
  // The -1 asks for the unit's own remaining cooldown in place of a reported one.
  set_skill_remain_time(-1, false);
  reset_filter();
  return true;
}

bool character_info_item_pet::check_lock_toggle(bool in_is_force) {
  auto* record = part_.info();
  if (!record || !may_toggle_lock(in_is_force)) return false;
  record->set_level_up_lock(!record->is_level_up_lock());
  // The shared step gets the state after the flip, and the pets are saved once it has run.
  after_lock_toggle(record->is_level_up_lock());
  obj::pet::logic::info::pet_info_manager::getInstance().save();
  return true;
}

bool character_info_item_pet::refresh_lock() { return refresh_lock_internal(is_locking()); }

bool character_info_item_pet::is_level_up_enable() const {
  const auto* record = part_.info();
  return record && !record->is_level_up_lock() && !record->is_lv_max();
}

bool character_info_item_pet::is_locking() const {
  const auto* record = part_.info();
  return record && record->is_level_up_lock();
}

void character_info_item_pet::dispose() {
  // A hold still running saves as a release does, while the record is still known.
  remove_event_enter_frame();
  character_info_pet_slot::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
