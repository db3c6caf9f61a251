/*
 * Builds the heroine's row of skill items and passes battle state on to them. reset() drops the
 * old items, makes one for each slot and possibly one from a global buff, places them in a row and
 * starts each one. refresh() and set_remain_time() then work on the items reset() left, so before
 * the first reset() both answer false.
 */
#include "stages/ingame_abstract/game_ui/skill.h"

#include "common_lib/stage/stage_manager.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/converter/ability/converter_ability_skill_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/unit/skill_record/skill_data.h"
#include "stages/ingame_abstract/game_ui/skill_item.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
constexpr int TUTORIAL_OPENING = 1;
constexpr int TUTORIAL_TRIAL_INTRO = 31;
bool hero_fights() {
  const auto& stages = common_lib::stage::stage_manager::getInstance();
  return common_lib::stage::stage_manager::is_dungeon_hero_use(static_cast<int>(stages.current_stage_id()));
}
}  // namespace

std::shared_ptr<skill> skill::create() { return platform::make_node<skill>(); }

skill::skill() {
  if (hero_fights()) set_scale(SCALE_OFFSET);
}

// Filters what the current set holds. An index of 0 or more becomes -1 when no learned info exists
// for it, and in a PvP dungeon also when its use type is active or its record is missing; a
// negative index passes through unchanged.
int skill::slot_skill_index(int in_slot) {
  int index = contents::skill::logic::set_info::skill_set_info_manager::getInstance().get_skill_index(-1, in_slot);
  if (index == INDEX_CLOCKING_ALL) return -1;
  if (index >= 0 && !contents::skill::logic::info::skill_info_manager::getInstance().get_info(index)) return -1;
  if (index >= 0 && common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_pvp()) {
    const auto record = contents::skill::logic::skill_manager::getInstance().get_data(index);
    if (!record || record->use_type() == skill_item::USE_TYPE_ACTIVE) return -1;
  }
  return index;
}

bool skill::has_item(int in_skill_index) const {
  for (const auto& item : item_vec_)
    if (item->index() == in_skill_index) return true;
  return false;
}

bool skill::reset(bool in_skill_enable) {
  if (!hero_fights()) return false;
  clear_items();
  for (int slot = 0; slot <= 2; ++slot) {
    const int index = slot_skill_index(slot);
    // Keeps one skill from filling two buttons. Empty slots are exempt, so each still gets its own
    // item with a negative index.
    if (index >= 0 && has_item(index)) continue;
    // The target type of -1 is not read here, because skill_item::build() uses it only together
    // with an ability.
    item_vec_.push_back(skill_item::create(index, nullptr, -1, slot));
  }
  const int stage_id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const auto* ability = logic::global_buff::global_buff_ability_manager::getInstance().get_ability_stat_data(
      ABILITY_SKILL_THUNDER_BLACK_EQUIP_HERO, 1, stage_id, 1, 0, -1, -1, -1);
  if (ability) {
    const int index =
        logic::converter::ability::converter_ability_skill_manager::getInstance().get_skill_index(ability->index());
    if (index >= 0 && !has_item(index)) item_vec_.push_back(skill_item::create(index, ability, 0, SLOT_ADDITIONAL_1));
  }
  // One row in slot order, the additional slot left of slot 0.
  for (const auto& item : item_vec_) {
    // With a step of 100, slot 2 lands at x 200 and the additional slot, whose type is 100, at
    // -100.
    const int column = item->slot_type() == SLOT_ADDITIONAL_1 ? -1 : item->slot_type();
    item->set_x(static_cast<float>(column) * ITEM_STEP_X);
    add_child(item);
  }
  for (const auto& item : item_vec_) item->reset(in_skill_enable);
  return true;
}

bool skill::refresh(bool in_skill_enable) {
  if (item_vec_.empty()) return false;
  for (const auto& item : item_vec_) item->refresh(in_skill_enable);
  return true;
}

bool skill::set_remain_time(int in_skill_index, double in_remain) {
  // Items of empty slots carry a negative index too, so a negative argument would otherwise match
  // one of them.
  if (in_skill_index < 0) return false;
  for (const auto& item : item_vec_)
    if (item->index() == in_skill_index) return item->set_remain_time(in_remain);
  return false;
}

bool skill::show(double in_duration) {
  auto& tuto = logic::services::tutorial();
  if (tuto.is_playing(TUTORIAL_OPENING) || tuto.is_playing(TUTORIAL_TRIAL_INTRO)) return false;
  return ui_sprite::show(in_duration);
}

void skill::set_visible_ui(bool in_visible) {
  // Goes through show(), so the tutorial refusal holds here as well.
  if (in_visible)
    show(TWEEN_DURATION);
  else
    hide(0, TWEEN_DURATION);
}

void skill::clear_items() {
  // Each item is disposed before it is released, which withdraws its pending icon request.
  for (auto& item : item_vec_) item->dispose();
  item_vec_.clear();
}

void skill::dispose() {
  clear_items();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
