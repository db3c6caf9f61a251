/*
 * Leads a chosen game type to its stage and forwards game-wide events to the hub. The curtain
 * request hands the loading service a callback to next_stage(), which reads the type from
 * game_manager, turns it into a stage id and asks the stage manager to change. The type therefore
 * has to be set before the curtain is requested. The dispatchers keep no state of their own; the
 * bands and flags live in the single instance until clear() replaces them.
 */
#include "logic/game/game_etc_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/converter/converter_stage_id_game_type.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/util_time.h"
#include "platform/core/reset_registry.h"
#include "platform/display/display_object_container.h"

namespace vesk::logic::game {

game_etc_manager& game_etc_manager::getInstance() {
  static game_etc_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

game_etc_manager::game_etc_manager() { center_x_ = enums::WIDTH * 0.5; }

// Assigning a fresh object resets each field to its initializer and recomputes center_x_, so a new
// field needs no line here. The bands go back to 0 until their setters run again.
void game_etc_manager::clear() { *this = game_etc_manager(); }

void game_etc_manager::set_sky_pos_y_min(double in_y) {
  sky_pos_y_min_ = in_y;
  sky_pos_y_max_ = in_y + 160;
  // Adding 0.5 before the floor rounds the middle to the nearest whole number, halves upward: 100
  // gives a band of 100 to 260 with middle 180, and 100.5 gives 180.5, rounded to 181.
  sky_pos_y_mid_ = std::floor((sky_pos_y_min_ + sky_pos_y_max_) * 0.5 + 0.5);
}

void game_etc_manager::set_ground_pos_y_min(double in_y) {
  ground_pos_y_min_ = in_y;
  ground_pos_y_max_ = in_y + 150;
  // Same rounding as the sky band: 300 gives 450 and a middle of 375. Halves go up for negatives
  // too, so -75.5 becomes -75, where std::round would give -76.
  ground_pos_y_mid_ = std::floor((ground_pos_y_min_ + ground_pos_y_max_) * 0.5 + 0.5);
}

// Not a pure query, although const: when every check passes it also reserves the intro in the
// story service. A caller that gets true must go on to the story stage, or the reservation is left
// behind for a later one.
bool game_etc_manager::use_story_intro() const {
  constexpr int INTRO = 1;
  if (conf::is_balancing_test() || conf::is_balancing_test_auto_level_up()) return false;
  auto& stories = services::stories();
  if (!stories.get_data(INTRO)) return false;
  if (stories.is_exist(INTRO)) return false;
  auto& dungeons = services::dungeons();
  if (dungeons.get_current_stage(dungeons.get_normal_dungeon_index()) != 1) return false;
  // The story stage shows the reserved story; the intro's record leads on to the battle.
  stories.set_reserved_show_index(INTRO);
  return true;
}

bool game_etc_manager::next_stage() {
  // Pictures still queued for the old stage are dropped, even when no stage follows.
  common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
  using common_lib::stage::stage_enum;
  int stage_id =
      converter::converter_stage_id_game_type::getInstance().get_stage_id(game_manager::getInstance().game_type());
  // The id test has to come first, because use_story_intro() reserves the story as a side effect;
  // the short circuit keeps other game types from doing so.
  if (stage_id == static_cast<int>(stage_enum::ID_DUNGEON_STORY) && use_story_intro())
    stage_id = static_cast<int>(stage_enum::ID_STORY);
  // Tested before the cast below, which would wrap -1 to the largest unsigned value.
  if (stage_id == -1) return false;
  return common_lib::stage::stage_manager::getInstance().change_stage(static_cast<unsigned>(stage_id));
}

// The result says only that the curtain was requested. The stage changes later, in the callback,
// whose own result is dropped; next_stage() reads the game type again at that moment, so a change
// made in between decides the stage.
bool game_etc_manager::show_curtain_before_next_stage(bool in_use_picture) {
  // Sent without a delay, so its listeners have finished before the curtain is requested.
  dispatch_ingame_set_idle_state();
  int type = game_manager::getInstance().game_type();
  // The dragon and trial dungeons go without the loading picture even when the caller asks for
  // one.
  std::string picture =
      in_use_picture && type != game_enum::GAME_TYPE_DUNGEON_DRAGON && type != game_enum::GAME_TYPE_DUNGEON_TRIAL
          ? game_enum::loading_img_path()
          : std::string();
  services::loading().show_curtain([] { game_etc_manager::getInstance().next_stage(); }, 1, 0, picture);
  return true;
}

bool game_etc_manager::exit_ingame(double in_delay_ms) {
  // Negative delays become 0, which the hub sends at once; 500 would go out from a timer after
  // half a second.
  game_manager::getInstance().dispatch_event(game_enum::EVENT_EXIT_INGAME, {}, in_delay_ms > 0 ? in_delay_ms : 0);
  return true;
}

void game_etc_manager::exit_game() { game_manager::getInstance().dispatch_event(game_enum::EVENT_EXIT_GAME); }

bool game_etc_manager::is_trial_lobby() const {
  constexpr int TUTORIAL_TRIAL_INTRO = 31;
  auto& dungeons = services::dungeons();
  const int32_t normal = dungeons.get_normal_dungeon_index();
  // The limit is exclusive: stage 1000 still gives false, 1001 goes on to the other conditions.
  if (dungeons.get_current_stage(normal) <= 1000) return false;
  if (normal == common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) return true;
  auto& tutorials = services::tutorial();
  if (tutorials.is_playing(TUTORIAL_TRIAL_INTRO)) return true;
  // The dragon hunt counts as cleared from its second stage on.
  return tutorials.is_exist(TUTORIAL_TRIAL_INTRO) &&
         dungeons.get_max_stage_all_time(common_lib::stage::stage_enum::ID_DUNGEON_DRAGON) >= 2;
}

bool game_etc_manager::bubble_show(int in_type, int in_team, int in_unit_type, int in_unit_index) {
  // The list of key and value pairs becomes a JSON object inside the event's std::any, so a
  // listener must read it as nlohmann::json and use these exact keys.
  game_manager::getInstance().dispatch_event(
      game_enum::EVENT_BUBBLE_SHOW,
      nlohmann::json{{"type", in_type}, {"team", in_team}, {"unit_type", in_unit_type}, {"unit_index", in_unit_index}});
  return true;
}

bool game_etc_manager::dispatch_character_dark_layer_visible(bool in_visible, bool in_force) {
  game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE,
                                             nlohmann::json{{"visible", in_visible}, {"force", in_force}});
  return true;
}

bool game_etc_manager::dispatch_bg_particle_reset(const std::shared_ptr<platform::display_object_container>& in_scene,
                                                  bool in_is_front) {
  if (!in_scene) return false;
  // The record holds the scene weakly, so the event does not keep it alive. A listener has to lock
  // the pointer and cope with a scene that is already gone.
  game_manager::getInstance().dispatch_event(game_enum::EVENT_BG_PARTICLE_RESET,
                                             bg_particle_record{in_scene, in_is_front});
  return true;
}

void game_etc_manager::dispatch_push_db_loader_data(const std::string& in_path, const std::string& in_armature_name) {
  game_manager::getInstance().dispatch_event(game_enum::EVENT_PUSH_DB_LOADER_DATA,
                                             nlohmann::json{{"path", in_path}, {"armature_name", in_armature_name}});
}

bool game_etc_manager::dispatch_ingame_set_idle_state() {
  game_manager::getInstance().dispatch_event(game_enum::EVENT_INGAME_SET_IDLE_STATE);
  return true;
}

bool game_etc_manager::dispatch_resume() {
  game_manager::getInstance().dispatch_event(game_enum::EVENT_RESUME);
  return true;
}

bool game_etc_manager::dispatch_show_reward_take_popup() {
  game_manager::getInstance().dispatch_event(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW);
  return true;
}

bool game_etc_manager::dispatch_result_auto_timer_stop() {
  game_manager::getInstance().dispatch_event(game_enum::EVENT_RESULT_AUTO_TIMER_STOP);
  return true;
}

double game_etc_manager::get_gold_add_ratio() const {
  // Read at each call, so the ratio follows the current stage and should not be kept across a
  // stage change. The two parts are added, not multiplied: 0.2 and 0.05 give 0.25.
  const auto id = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const auto& store = global_buff::global_buff_ability_manager::getInstance();
  return store.get_ratio(0, id, 1, 999, 1, -1, -1) + store.get_gold_add_ratio_using_goldy_gold(id);
}

// Shows the largest non-zero unit and, for days and hours, the next one down; the rest is cut off,
// not rounded. One hour, 2 minutes and 5 seconds shows the hour and the 2 minutes. A time that
// cannot be split gives an empty string.
std::string game_etc_manager::str_game_speed_remain_time(double in_seconds) const {
  auto t = logic::util::util_time::time_to_str(in_seconds);
  if (!t) return "";
  auto& texts = lang::lang_manager::getInstance();
  using lang::lang_enum;
  if (t->day() > 0)
    return std::to_string(t->day()) + texts.get_text(lang_enum::TIME_DAY_BRIEF2) + " " + std::to_string(t->hour()) +
           texts.get_text(lang_enum::TIME_HOUR_BRIEF2);
  if (t->hour() > 0)
    return std::to_string(t->hour()) + texts.get_text(lang_enum::TIME_HOUR_BRIEF2) + " " + std::to_string(t->min()) +
           texts.get_text(lang_enum::TIME_MIN_BRIEF2);
  // Below an hour only one unit is shown: 2 minutes 5 seconds reads as 2 minutes, and zero falls
  // through to 0 seconds.
  if (t->min() > 0) return std::to_string(t->min()) + texts.get_text(lang_enum::TIME_MIN_BRIEF2);
  return std::to_string(t->sec()) + texts.get_text(lang_enum::TIME_SEC_BRIEF2);
}

bool game_etc_manager::check_change_pvp_info() {
  if (!did_change_pvp_info_) return false;
  // While one of the PvP information popups still shows, the last of them to close uploads;
  // the mark stays until then.
  if (services::popups().showing_pvp_info_popup_count() > 0) return false;
  (void)logic::save_data::save_data_manager::getInstance().sync(logic::save_data::save_data_manager::STATE_NONE, true);
  // Cleared once the sync has been requested, so later calls return false until the flag is set
  // again.
  did_change_pvp_info_ = false;
  return true;
}

}  // namespace vesk::logic::game
