/*
 * Answers who is fighting and reports what happens to them. Lookups choose between the player's
 * and the enemy's slot by team number, and the slots are filled from outside through the setters.
 * The sending methods check their arguments, pack them into the payload struct of one event and
 * pass it to the game hub through the local send helpers. Two events, the death and the finished
 * revival, go out 1 ms late. Removing a dead unit depends on the stage: an event in most stages, a
 * delayed removal from the list in the expeditions.
 */
#include "logic/battle/battle_manager.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/unit_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/battle_unit_service.h"
#include "logic/services/hero_service.h"
#include "logic/services/pet_battle_service.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "logic/util/position.h"
#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"

namespace vesk::logic::battle {

namespace {
namespace services = logic::services;

constexpr int PET_INDEX_IRENE = 42;
constexpr unsigned NOTICE_COLOR_MY_TEAM = 0xFFFFFF;
constexpr unsigned NOTICE_COLOR_ENEMY = 0x9900FF;
// "unit_dead" and "revival_complete" reach their hearers on a later turn of the loop,
// after the sender's own work (side removal, rewards).
constexpr double DEAD_EVENT_DELAY_MS = 1;

// T is deduced from the event alone, because std::type_identity_t keeps in_data out of deduction.
// That lets callers pass a bare brace list: {7, 50, 200} sent with BOSS_GAUGE_REFRESH becomes a
// gauge_data with id 7, hp 50 and max_hp 200. It also lets a shared pointer turn into the weak one
// that REVIVAL_COMPLETE carries.
template <class T>
bool send(const common_lib::event::hub_event<T>& in_event, std::type_identity_t<T> in_data, double in_delay_ms = 0) {
  return game::game_manager::getInstance().dispatch(in_event, std::move(in_data), in_delay_ms);
}
// Events without a payload need their own overload, since a parameter of type void cannot exist.
// They take no delay.
bool send(const common_lib::event::hub_event<void>& in_event) {
  return game::game_manager::getInstance().dispatch(in_event);
}
}  // namespace

battle_manager& battle_manager::getInstance() {
  static battle_manager instance;
  // Joined once, after the instance exists, so that a process-wide reset also empties this
  // registry.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// The speed is read from the save group on each call, so a change made during a battle counts from
// the next call on. At speed 2 a value of 3 becomes 6.
double battle_manager::game_speed_multiply(double in_value) const {
  return in_value * game::save_data::getInstance().game_speed();
}

// For durations: at speed 2, 0.5 seconds become 0.25. A speed of zero or below would give an
// infinite or negative duration, so the value is then returned unchanged.
double battle_manager::game_speed_divide(double in_value) const {
  const double speed = game::save_data::getInstance().game_speed();
  return speed > 0 ? in_value / speed : in_value;
}

// Returns a shared copy, which keeps the side alive while the caller holds it; null when the slot
// is empty.
battle_manager::team_ptr battle_manager::get_team(int in_team) const {
  return in_team == unit_enum::TEAM_MY ? my_team_ : enemy_team_;
}

battle_manager::team_ptr battle_manager::get_opponent_team(int in_team) const {
  return in_team == unit_enum::TEAM_MY ? enemy_team_ : my_team_;
}

// Only the function pointers are stored and neither is called here. A null pointer leaves that
// side without a utility.
void battle_manager::set_util_teams(util_team_source in_my, util_team_source in_enemy) {
  my_util_team_ = in_my;
  enemy_util_team_ = in_enemy;
}

// Calls the stored function on each lookup and returns the address of what it refers to. The
// caller does not own that object and must not delete it.
obj::team::util::util_team_abstract* battle_manager::get_util_team(int in_team) const {
  const util_team_source source = in_team == unit_enum::TEAM_MY ? my_util_team_ : enemy_util_team_;
  return source ? &source() : nullptr;
}

// Flips the side and reuses the lookup above: TEAM_MY gives the enemy's utility, any other value
// the player's.
obj::team::util::util_team_abstract* battle_manager::get_opponent_util_team(int in_team) const {
  return get_util_team(in_team == unit_enum::TEAM_MY ? unit_enum::TEAM_ENEMY : unit_enum::TEAM_MY);
}

battle_manager::list_ptr battle_manager::get_game_obj_list_using_team(int in_team) const {
  return in_team == unit_enum::TEAM_MY ? my_game_obj_list_ : enemy_game_obj_list_;
}

battle_manager::list_ptr battle_manager::get_monster_list_using_team(int in_team) const {
  return in_team == unit_enum::TEAM_MY ? my_monster_list_ : enemy_monster_list_;
}

battle_manager::list_ptr battle_manager::get_pet_list_using_team(int in_team) const {
  return in_team == unit_enum::TEAM_MY ? my_pet_list_ : enemy_pet_list_;
}

void battle_manager::set_is_battle_enabled(bool in_v) {
  // Stored before "tap_end" is sent, so a listener that asks is_battle_enabled() already reads
  // false.
  is_battle_enabled_ = in_v;
  if (!in_v) send(TAP_END);
}

bool battle_manager::dispatch_init_boss_gauge(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  return send(BOSS_GAUGE_INIT, in_unit);
}

// A negative id names no unit and is refused. The hit points pass through unclamped, so a listener
// that draws a ratio must cope with a max_hp of zero itself.
bool battle_manager::dispatch_refresh_boss_gauge(int in_id, double in_hp, double in_max_hp) {
  if (in_id < 0) return false;
  return send(BOSS_GAUGE_REFRESH, {in_id, in_hp, in_max_hp});
}

bool battle_manager::dispatch_refresh_hp_gauge(int in_id, double in_hp, double in_max_hp) {
  if (in_id < 0) return false;
  return send(HP_GAUGE_REFRESH, {in_id, in_hp, in_max_hp});
}

// The brace list fills the struct by position. Its members include neighbours of the same type,
// such as the two flags, so a changed order would still compile and swap their meaning.
bool battle_manager::make_reward(double in_x, double in_y, bool in_is_boss, bool in_is_last_monster, int in_unit_type,
                                 int in_unit_index) {
  return send(MAKE_REWARD_AFTER_MONSTER_DEAD,
              {in_x, in_y, in_is_boss, in_is_last_monster, in_unit_type, in_unit_index});
}

bool battle_manager::make_reward_gold_shower(int in_count) { return send(MAKE_REWARD_GOLD_SHOWER, in_count); }

bool battle_manager::make_reward_star_stone_shower(int in_count) {
  return send(MAKE_REWARD_STAR_STONE_SHOWER, in_count);
}

bool battle_manager::make_buff_string(double in_x, double in_y, double in_value, unsigned in_color, unsigned in_size) {
  return send(MAKE_BUFF_STRING, {in_x, in_y, in_value, in_color, in_size});
}

bool battle_manager::make_level_up_effect(int in_unit_type, int in_unit_index) {
  return send(MAKE_LEVEL_UP_EFFECT, {in_unit_type, in_unit_index});
}

bool battle_manager::make_effect_string(double in_damage, int in_damage_type, double in_x, double in_y,
                                        int in_dps_buff_type, int in_team) {
  return send(MAKE_EFFECT_STRING, {in_damage, in_damage_type, in_x, in_y, in_dps_buff_type, in_team});
}

// Two delays with different jobs: in_delay travels inside the payload for the listener, while
// in_dispatch_delay holds back the event itself. A null in_obj becomes an empty weak pointer, so
// listeners have to expect no container.
bool battle_manager::make_effect(int in_type, const std::shared_ptr<platform::display_object_container>& in_obj,
                                 int in_layer_type, double in_x, double in_y, double in_scale, int in_dir,
                                 double in_delay, double in_parent_width, double in_dispatch_delay) {
  if (in_type < 0) return false;
  return send(MAKE_EFFECT, {in_type, in_obj, in_layer_type, in_x, in_y, in_scale, in_dir, in_delay, in_parent_width},
              in_dispatch_delay);
}

// Effect type 1 at a bare position: no container, and zero for layer, scale, direction and inner
// delay. The width goes into the parent_width member.
bool battle_manager::make_dead_effect(double in_x, double in_y, double in_width, double in_dispatch_delay) {
  return make_effect(1, nullptr, 0, in_x, in_y, 0, 0, 0, in_width, in_dispatch_delay);
}

// The three durations are scaled by the same speed, so the phases keep their proportions: 0.4, 1
// and 0.4 seconds at speed 2 become 0.2, 0.5 and 0.2. Callers must pass unscaled values, or the
// speed would be applied twice.
bool battle_manager::skill_bg_effect_alpha_ani(unsigned in_color, double in_appear, double in_idle,
                                               double in_disappear) {
  return send(SKILL_BG_EFFECT_ALPHA_ANI,
              {in_color, game_speed_divide(in_appear), game_speed_divide(in_idle), game_speed_divide(in_disappear)});
}

bool battle_manager::skill_bg_effect_make(const std::string& in_filename, const std::string& in_armature_name,
                                          double in_x, double in_y) {
  return send(SKILL_BG_EFFECT_MAKE, {in_filename, in_armature_name, {in_x, in_y}});
}

bool battle_manager::dispatch_unit_add(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  return send(UNIT_ADD, in_unit);
}

bool battle_manager::dispatch_unit_remove(const unit_ptr& in_unit, bool in_is_dispose) {
  if (!in_unit) return false;
  return send(UNIT_REMOVE, {in_unit, in_is_dispose});
}

bool battle_manager::dispatch_revival_complete(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  // The delayed event holds the unit only weakly: a unit disposed within that
  // millisecond is announced as none rather than kept alive by the hub.
  return send(REVIVAL_COMPLETE, in_unit, DEAD_EVENT_DELAY_MS);
}

// Sends plain values instead of the unit, because the unit may be gone by the time the delayed
// event arrives. Whatever a listener needs about the dead unit has to be in this payload.
bool battle_manager::dispatch_dead(int in_unit_type, int in_unit_index, double in_x, double in_y, int in_team,
                                   double in_revival_time, double in_width) {
  return send(UNIT_DEAD, {in_unit_type, in_unit_index, in_x, in_y, in_team, in_revival_time, in_width},
              DEAD_EVENT_DELAY_MS);
}

// Zero and negative durations are dropped without an event, so they cannot end a running shake;
// shake_stop does that.
void battle_manager::shake(double in_duration) {
  if (in_duration <= 0) return;
  send(SHAKE, in_duration);
}

void battle_manager::shake_stop() { send(SHAKE_STOP); }

bool battle_manager::sort_character_all(int in_pos_type) { return send(CHARACTER_SORT_ALL, in_pos_type); }

bool battle_manager::sort_character_last(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  return send(CHARACTER_SORT_LAST, in_unit);
}

// Refuses units that are not pets, negative indexes and the enemy side. The hero's counterpart
// below is stricter and accepts TEAM_MY alone.
bool battle_manager::dispatch_pet_skill_remain_time(int in_unit_type, int in_unit_index, int in_team, double in_time,
                                                    bool in_is_using_skill) {
  if (in_unit_type != unit_enum::UNIT_TYPE_PET || in_unit_index < 0 || in_team == unit_enum::TEAM_ENEMY) return false;
  return send(PET_SKILL_REMAIN_TIME, {in_unit_index, in_time, in_is_using_skill});
}

bool battle_manager::dispatch_hero_skill_remain_time(int in_skill_index, int in_team, double in_time,
                                                     bool in_is_using_skill) {
  if (in_skill_index < 0 || in_team != unit_enum::TEAM_MY) return false;
  return send(HERO_SKILL_REMAIN_TIME, {in_skill_index, in_time, in_is_using_skill});
}

bool battle_manager::dispatch_hero_revival_time_refresh(double in_time, int in_team) {
  if (in_team != unit_enum::TEAM_MY) return false;
  return send(HERO_REVIVAL_TIME_REFRESH, in_time);
}

// Sent for either side, so listeners must look at the team in the payload.
bool battle_manager::dispatch_revival_hero(double in_hp_ratio, int in_team) {
  return send(REVIVAL_HERO, {in_hp_ratio, in_team});
}

// Outside the expeditions the removal is only announced, with is_dispose false. In an expedition
// it needs the unit's record and a set side, and fails if either is missing.
bool battle_manager::set_unit_remove(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  if (!common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_expedition()) {
    return dispatch_unit_remove(in_unit, false);
  }
  const auto info = services::battle_units().get_info(*in_unit);
  if (!info) return false;
  auto team = get_team(info->team);
  if (!team) return false;
  // In the expeditions the dead unit leaves its list one frame later; both the side and
  // the unit are held weakly, so a battle torn down meanwhile is left alone.
  std::weak_ptr<obj::team::team_abstract> weak_team = team;
  // A strong pointer in the callback would keep the unit alive for the length of the timeout.
  std::weak_ptr<obj::unit::unit> weak_unit = in_unit;
  platform::event_loop::getInstance().set_timeout(
      [weak_team, weak_unit]() {
        auto t = weak_team.lock();
        auto u = weak_unit.lock();
        if (!t || !u) return;
        auto& units = services::battle_units();
        // Read again when the timer fires, because the unit may have been disposed during the
        // wait; the record taken earlier would not show that.
        const auto now = units.get_info(*u);
        if (now && !now->is_disposed) units.remove_unit_in_list(*t, u);
      },
      FRAME_MS);
  // True means that the removal is scheduled, not that it has happened.
  return true;
}

// Builds the text from the unit's name and a particle chosen by name_sub_type: 1 takes NAME_SUB_4,
// any other value NAME_SUB_3. Both are filled into the revival text, and the side decides the
// colour.
bool battle_manager::show_revival_notice(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  const auto info = services::battle_units().get_info(*in_unit);
  if (!info) return false;
  auto& lang = lang::lang_manager::getInstance();
  const std::string& particle =
      lang.get_text(info->name_sub_type == 1 ? lang::lang_enum::NAME_SUB_4 : lang::lang_enum::NAME_SUB_3);
  const std::string text =
      lang::lang_manager::fill(lang.get_text(lang::lang_enum::NOTE_REVIVAL), {info->name, particle});
  const unsigned color = info->team == unit_enum::TEAM_MY ? NOTICE_COLOR_MY_TEAM : NOTICE_COLOR_ENEMY;
  const std::string picture = services::unit_records().get_pic_big(info->unit_type, info->index);
  return notice::notice_manager::getInstance().show_notice_with_talk_img(text, picture, false,
                                                                         notice::notice_manager::DIR_LEFT, color);
}

// False when the side has no such pet or the pet has no record. Four stars are too few; five or
// more count.
bool battle_manager::is_5star_irene_exist(int in_team) const {
  auto& units = services::battle_units();
  auto pet = units.get_unit(in_team, unit_enum::UNIT_TYPE_PET, PET_INDEX_IRENE, false, false);
  if (!pet) return false;
  const auto info = units.get_info(*pet);
  return info && info->star >= 5;
}

// The heroine's and the pets' figures for the same dungeon, added up.
double battle_manager::get_my_team_dps(int in_dungeon_index) const {
  return services::hero().get_dps(in_dungeon_index) + services::pet_battle().get_dps(in_dungeon_index);
}

void battle_manager::clear() {
  my_team_.reset();
  enemy_team_.reset();
  hero_.reset();
  my_pet_list_.reset();
  my_monster_list_.reset();
  my_game_obj_list_.reset();
  enemy_monster_list_.reset();
  enemy_pet_list_.reset();
  enemy_game_obj_list_.reset();
  enemy_monster_big_.reset();
  enemy_hero_.reset();
  // Set directly and not through set_is_battle_enabled. The reset sends no event.
  is_battle_enabled_ = true;
  is_battle_both_side_ = false;
}

}  // namespace vesk::logic::battle
