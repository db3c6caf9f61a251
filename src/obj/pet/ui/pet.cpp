/*
 * Runs a pet unit from set-up to disposal. init() builds it from the make data and the table row,
 * and onLoadedArmatureSet() reports it as loaded once the model is there. reset() readies it for
 * battle: stats first, then the skill cooltime that depends on them. From there cooltime_end()
 * leads to check_use_skill(), which starts the skill state or leaves the choice to the player, and
 * use_skill() fires the skill. The remaining skill time is reported through battle_manager along
 * the way.
 */
#include "obj/pet/ui/pet.h"

#include <algorithm>
#include <cmath>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/api/equipment_screens.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/save_data.h"
#include "logic/services/game_note_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/brain.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability.h"

namespace vesk::obj::pet::ui {

namespace {

using ::vesk::logic::battle::battle_manager;
using ::vesk::obj::unit::unit_enum;
using ::vesk::obj::unit::cooltime::cooltime_enum;

constexpr int ABILITY_TELEPORT = 184;
constexpr int ABILITY_SKILL_FIRST_COOLTIME_CUT = 362;
constexpr double FIRST_COOLTIME_CUT = 0.5;
constexpr double FIRST_COOLTIME_CUT_MAX = 0.8;
// The battle tutorials (the opening and the trial introduction) fight with table pets.
constexpr int TUTORIAL_INTRO = 1;
constexpr int TUTORIAL_TRIAL_INTRO = 31;
constexpr int STAR_ABILITY_GRADE_MIN = 3;
constexpr int PET_KEEPS_SKILL_COUNT = 57;
constexpr double BUBBLE_X = -39.5;
constexpr double BUBBLE_GAP = 98;
constexpr double EQUIPMENT_SUB_X_RATIO = -0.3;
constexpr unsigned ENEMY_TINT_COLOR = 0;

// Pets whose first skill comes after one second whatever their cooltime.
bool is_quick_first_skill(int in_index) {
  static constexpr int quick[] = {12, 15, 16, 22, 24, 27, 31, 34, 38};
  return std::find(std::begin(quick), std::end(quick), in_index) != std::end(quick);
}

// Skills that act without being cast (a passive active skill).
bool is_active_but_passive(int in_skill_index) { return in_skill_index == 45 || in_skill_index == 113; }
// Skills whose refused start is not retried.
bool is_no_retry_skill(int in_skill_index) {
  return in_skill_index == 105 || in_skill_index == 62 || in_skill_index == 25 || in_skill_index == 44;
}

int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }
bool is_pvp_stage() { return common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_pvp(); }

}  // namespace

// make_data_ doubles as the sign of a live pet: init(), reset() and the load handler give up once
// dispose() has dropped it.
pet::pet(logic::data::pet_make_data in_make_data)
    : unit_kind(in_make_data.id(), in_make_data.index(), in_make_data.team(), in_make_data.make_type(),
                in_make_data.maker_id(), in_make_data.live_duration(), in_make_data.is_for_ui()),
      make_data_(std::make_unique<logic::data::pet_make_data>(in_make_data)) {
  set_touchable(false);
}

std::shared_ptr<logic::data::pet_data> pet::row() const { return logic::pet_manager::getInstance().get_data(index_); }

bool pet::init() {
  if (!make_data_) return false;
  auto record = row();
  // Both are checked before unit::init(), because the steps after it read them without a test.
  if (!record || !record->base_stat()) return false;
  if (!unit::init()) return false;
  const auto& base = *record->base_stat();
  init_using_base_stat(base, base.origin_scale(), record->name(), record->name_sub_type(), record->type());
  // A ring put on or taken off this pet rebuilds its companions.
  namespace eq_api = ::vesk::contents::equipment::api;
  equip_listener_ = common_lib::event::listen_to(
      eq_api::screens().events(), eq_api::EQUIP, [this](const eq_api::equip_event& in_change) {
        if (in_change.unit_type == unit_enum::UNIT_TYPE_PET && in_change.unit_index == index_)
          (void)refresh_equipment();
      });
  data()->set_lv_info(make_data_->lv(), make_data_->reinforcement_lv(), make_data_->transcedence_lv(),
                      make_data_->star());
  init_hp_gauge();
  // A pet 100 high gets its bubble at y -(100 + 98) = -198. Below, an offset_x of 20 puts the
  // companions at x -0.3 * 20 = -6.
  if (ui_) ui_->init_bubble_msg(BUBBLE_X, -(height() + BUBBLE_GAP));
  set_equipment_sub_list_pos(EQUIPMENT_SUB_X_RATIO * base.offset_x(), -height());
  refresh_equipment();
  is_enable_attack_sky_ = check_enable_attack_sky();

  const auto& file_name = record->armature_name();
  init_armature_using_base_stat(
      conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + "skeleton/pet/" + file_name + ".skel", file_name, base);
  return true;
}

void pet::init_brain(const std::string& in_name, int in_name_sub_type) {
  brain_ = std::make_unique<::vesk::obj::pet::ui::brain>(this, in_name, in_name_sub_type, team_);
  brain_->init();
}

void pet::init_hp_gauge() { init_hp_gauge_of_team(); }

bool pet::show_hp_gauge() { return !is_for_ui_ && ui_ && ui_->show_hp_gauge(); }

// Enemy pets read the opponent's records, and the current stage chooses which equipment applies.
// Without a record nothing is rebuilt and the answer is false.
bool pet::refresh_equipment() {
  auto& infos = logic::info::pet_info_manager::getInstance();
  auto* record = team_ == unit_enum::TEAM_ENEMY ? infos.get_item_enemy(index_) : infos.get_item(index_);
  if (!record) return false;
  return refresh_equipment_sub(record->get_equipment_info_using_dungeon_index(current_stage()));
}

void pet::onLoadedArmatureSet(const platform::common_event&) {
  if (!model_ || !make_data_) return;
  // Only pet 49 has a skeletal model; the model builds the generic unit body for it.
  idle_after_load();
  if (team_ == unit_enum::TEAM_ENEMY) {
    set_dir(unit_enum::DIR_LEFT);
    // Enemy pets outside PvP show as dark silhouettes.
    if (!is_pvp_stage()) set_tint(ENEMY_TINT_COLOR, 1);
  } else {
    set_dir(unit_enum::DIR_RIGHT);
  }
  // Set before the loaded notice is sent, so its listeners find the unit already marked as
  // initialised.
  did_init_ = true;
  dispatch_loaded_later();
}

bool pet::reset() {
  if (!make_data_ || !unit::reset()) return false;
  // Stats come before cooltimes, because first_skill_cooltime() reads the abilities that
  // reset_stat() refills.
  reset_stat();
  reset_unit_attack();
  const double first = first_skill_cooltime();
  // A first cooltime of 0 or less sets no wait, but it is still reported below.
  if (first > 0) add_skill_cooltime(first);
  add_ability_cooltime();
  dispatch_skill_remain_time(first, false);
  return true;
}

// Half the cooltime is cut, and the ability ratio raises the cut to at most 0.8. A cooltime of 10
// gives 5 without the ability; a ratio of 0.4 would make the cut 0.9, so it is held at 0.8 and
// gives 2. A cooltime of 3 at that cap comes to 0.6 and is raised to 1. A cooltime under 1 is
// returned unchanged, and without ability data the plain half is used with no lower limit.
double pet::first_skill_cooltime() const {
  const int cooltime = skill_cooltime();
  if (is_quick_first_skill(index_)) return 1;
  if (cooltime < 1) return cooltime;
  const auto* abilities = ability_data();
  if (!abilities) return cooltime * FIRST_COOLTIME_CUT;
  const double cut = std::min(FIRST_COOLTIME_CUT + abilities->get_ratio(ABILITY_SKILL_FIRST_COOLTIME_CUT, true),
                              FIRST_COOLTIME_CUT_MAX);
  return std::max(cooltime * (1 - cut), 1.0);
}

// Player pets use the player's records except in the two battle tutorials, and enemy pets use the
// opponent's records only on a PvP stage. The remaining cases use the table with the unit's own
// level and stars.
bool pet::reset_stat() {
  bool done = false;
  auto& tutorial = ::vesk::logic::services::tutorial();
  const bool battle_tuto = tutorial.is_playing(TUTORIAL_INTRO) || tutorial.is_playing(TUTORIAL_TRIAL_INTRO);
  if (team_ == unit_enum::TEAM_MY && !battle_tuto)
    done = reset_stat_using_info(false);
  else if (team_ == unit_enum::TEAM_ENEMY && is_pvp_stage())
    done = reset_stat_using_info(true);
  else
    done = reset_stat_using_table();
  if (done) print_stat();
  return done;
}

bool pet::reset_stat_using_info(bool in_is_enemy) {
  auto& infos = logic::info::pet_info_manager::getInstance();
  auto* record = in_is_enemy ? infos.get_item_enemy(index_) : infos.get_item(index_);
  auto* st = stat();
  auto* abilities = ability_data();
  if (!record || !row() || !st || !abilities) return false;
  // The record is worked out again for this stage and level before its stats are taken, so the
  // unit does not start with values from another stage.
  if (!record->refresh_stat(true, current_stage(), lv(), team_) || !record->stat()) return false;
  take_stat_and_ability(record->stat(), record->ability_data());
  data()->reset_hp(st->hp());
  return true;
}

bool pet::reset_stat_using_table() {
  auto record = row();
  auto* st = stat();
  auto* abilities = ability_data();
  if (!record || !record->base_stat() || !st || !abilities) return false;
  st->reset();
  // The order matters: base values, then growth by level and stars, then abilities, and the buffs
  // last, as that step is handed both the stats and the abilities.
  st->set_using_base_stat(record->base_stat());
  ::vesk::obj::unit::stat::stat_manager::getInstance().refresh_stat(st, record->base_stat(), lv(), reinforcement_lv(),
                                                                    star(), transcedence_lv());
  reset_ability_using_row(record->ability_data());
  // A pet with 5 stars gets the ability items of grades 3, 4 and 5; one with 2 stars gets none.
  for (int grade = STAR_ABILITY_GRADE_MIN; grade <= star(); ++grade) {
    if (const auto* item = record->get_ability_item(grade)) abilities->refresh_ability(item, false);
  }
  (void)abilities->has_ability(ABILITY_TELEPORT);
  check_has_teleport();
  ::vesk::obj::unit::unit_manager::getInstance().refresh_buff_stat(team_, current_stage(), unit_type(), index_, st,
                                                                   abilities);
  data()->reset_hp(st->hp());
  return true;
}

// Enemy pets and tool mode always cast by themselves; the player's pets do so only while the saved
// control type is 0.
bool pet::is_skill_auto() const {
  if (conf::is_tool_mode() || team_ == unit_enum::TEAM_ENEMY) return true;
  return ::vesk::logic::game::save_data::getInstance().battle_control_type() == 0;
}

bool pet::dispatch_skill_remain_time(double in_time, bool in_is_using_skill) const {
  return battle_manager::getInstance().dispatch_pet_skill_remain_time(unit_type(), index_, team_, in_time,
                                                                      in_is_using_skill);
}

bool pet::cooltime_1sec_passed(int in_type, int in_remain_sec) {
  if (in_type != cooltime_enum::TYPE_SKILL) return unit::cooltime_1sec_passed(in_type, in_remain_sec);
  // The floor plus one is reported: 5 with 4.3 seconds left, and also 5 with exactly 4.0.
  // in_remain_sec plays no part for the skill.
  return dispatch_skill_remain_time(std::floor(get_remain_cooltime(cooltime_enum::TYPE_SKILL)) + 1, false);
}

bool pet::cooltime_end(int in_type, int in_id) {
  if (in_type != cooltime_enum::TYPE_SKILL) return unit::cooltime_end(in_type, in_id);
  // A pet in its hurt animation does not try its skill; the short cooltime brings it back here, so
  // the cast is put off and not lost.
  if (is_hurt_ani_ing()) {
    add_skill_cooltime(SKILL_RETRY_SEC);
    return true;
  }
  check_use_skill();
  return true;
}

bool pet::check_use_skill() {
  if (is_dead() || is_exist_cooltime(cooltime_enum::TYPE_SKILL)) return false;
  // Auto casting also needs a state that allows action. A refused start is tried again after
  // SKILL_RETRY_SEC, save for the listed skills. If either condition fails, nothing is cast and a
  // remaining time of 0 is reported.
  if (is_skill_auto() && is_action_enable_state()) {
    const int skill = skill_index();
    if (is_active_but_passive(skill)) return false;
    if (set_skill_state(false)) return true;
    if (!is_no_retry_skill(skill)) add_skill_cooltime(SKILL_RETRY_SEC);
    return false;
  }
  dispatch_skill_remain_time(0, false);
  return true;
}

// Force skips the cooltime test but not the need for a skill. The notice carries the full cooltime
// with the using-skill flag set; use_skill() sends it again with the flag off once the skill has
// fired.
bool pet::set_skill_state(bool in_is_force) {
  if (!data() || skill_index() < 0) return false;
  if (!in_is_force && is_exist_cooltime(cooltime_enum::TYPE_SKILL)) return false;
  dispatch_skill_remain_time(skill_cooltime(), true);
  return unit::set_skill_state(in_is_force);
}

bool pet::use_skill() {
  if (!fire_skill()) return false;
  dispatch_skill_remain_time(skill_cooltime(), false);
  return true;
}

bool pet::revival(double in_hp_ratio, bool in_is_show_notice) {
  if (!data() || !stat() || !is_dead()) return false;
  if (!revival_hp(in_hp_ratio)) return false;
  show();
  reset_buff_for_revival();
  hp_gauge_state_alpha();
  add_skill_cooltime();
  set_normal_hp_gauge();
  add_ability_cooltime();
  reset_opponent_target();
  // Pet 57 carries its count of used skills over a revival; the others start again at 0.
  if (index_ != PET_KEEPS_SKILL_COUNT) data()->set_use_skill_count(0);
  auto& abilities = ::vesk::obj::unit::util::util_ability::getInstance();
  // The mode and its cooltime are ended together, or the old cooltime would run on after the
  // revival.
  if (is_berserker_mode()) {
    abilities.berserker_mode_end(this, -1);
    remove_cooltime(cooltime_enum::TYPE_BUFF_BERSERKER_MODE);
  }
  abilities.invincible_after_revival(this);
  set_move();
  // Sends the loaded event again although no model was loaded here, so handlers that stay
  // subscribed must bear a repeat.
  dispatch_loaded();
  if (in_is_show_notice) {
    battle_manager::getInstance().show_revival_notice(shared_unit());
    (void)::vesk::logic::services::game_notes().revival(this);
  }
  return true;
}

void pet::dispose() {
  // Party pets keep their loaded model in the cache for the next battle.
  if (team_ == unit_enum::TEAM_MY && logic::party_info::pet_party_info_manager::getInstance().is_party(index_, -1))
    clear_model(false);
  make_data_.reset();
  unit::dispose();
}

}  // namespace vesk::obj::pet::ui
