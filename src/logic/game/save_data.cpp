/*
 * Keeps the player's settings and a few progress marks, and converts them to and from one JSON
 * object. Most setters store the value and then call save(), while set_info() and make_info_obj()
 * are the two halves of the format and must agree on keys. Game speed is delegated to game_speed_,
 * which reads and writes its part of the same object. The control type stays outside that object
 * and lasts only as long as the instance's state.
 */
#include "logic/game/save_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/util/util_game_speed.h"
#include "logic/util/util.h"
#include "platform/core/reset_registry.h"
#include "sound/sound_manager.h"

namespace vesk::logic::game {

namespace {
using reader = logic::util::util;
}

save_data& save_data::getInstance() {
  static save_data instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) { init(); }
// Defined here, where util_game_speed is a complete type, as deleting it through the owning
// pointer requires.
save_data::~save_data() = default;

void save_data::init() {
  save_data_abstract::init();
  did_register_ = false;
  pvp_result_reserved_ = -1;
  // A repeated init() keeps the existing speed object, while clear() replaces it.
  if (!game_speed_) game_speed_ = std::make_unique<util::util_game_speed>();
}

// These values match the fallbacks in set_info(), so a new player and a record lacking a key start
// alike. Change both together. game_speed_ is not touched here.
void save_data::set_defaults() {
  use_bgm_ = true;
  use_effect_ = true;
  use_damage_ = true;
  use_game_effect_ = true;
  did_accept_terms_ = false;
  did_register_ = false;
  did_show_update_notice_ = false;
  str_game_version_.clear();
  is_level_up_auto_ = false;
  pvp_result_reserved_ = -1;
  control_type_ = 0;
}

void save_data::clear() {
  set_defaults();
  game_speed_ = std::make_unique<util::util_game_speed>();
  clear_unreadable();
}

bool save_data::set_info(const nlohmann::json& in_obj) {
  // Null is refused with all fields untouched. An empty object is accepted and puts the fallbacks
  // in place, such as music on and a reserved result of -1.
  if (in_obj.is_null()) return false;
  use_bgm_ = reader::get_bool_value(in_obj, KEY_USE_BGM, true);
  use_effect_ = reader::get_bool_value(in_obj, KEY_USE_EFFECT, true);
  use_damage_ = reader::get_bool_value(in_obj, KEY_USE_DAMAGE, true);
  use_game_effect_ = reader::get_bool_value(in_obj, KEY_USE_GAME_EFFECT, true);
  did_accept_terms_ = reader::get_bool_value(in_obj, KEY_DID_ACCEPT_TERMS, false);
  did_register_ = reader::get_bool_value(in_obj, KEY_DID_REGISTER, false);
  did_show_update_notice_ = reader::get_bool_value(in_obj, KEY_DID_SHOW_UPDATE_NOTICE, false);
  str_game_version_ = reader::get_str_value(in_obj, KEY_GAME_VERSION);
  is_level_up_auto_ = reader::get_bool_value(in_obj, KEY_LEVEL_UP_AUTO, false);
  pvp_result_reserved_ = reader::get_int_value(in_obj, KEY_PVP_RESULT_RESERVED, -1);
  // The speed helper reads from the same object as the keys above, so its key names must not clash
  // with them.
  game_speed_->load_info(&in_obj);
  return true;
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_USE_BGM] = use_bgm_;
  obj[KEY_USE_EFFECT] = use_effect_;
  obj[KEY_USE_DAMAGE] = use_damage_;
  obj[KEY_USE_GAME_EFFECT] = use_game_effect_;
  obj[KEY_DID_ACCEPT_TERMS] = did_accept_terms_;
  obj[KEY_DID_REGISTER] = did_register_;
  obj[KEY_DID_SHOW_UPDATE_NOTICE] = did_show_update_notice_;
  obj[KEY_GAME_VERSION] = str_game_version_;
  obj[KEY_LEVEL_UP_AUTO] = is_level_up_auto_;
  obj[KEY_PVP_RESULT_RESERVED] = pvp_result_reserved_;
  game_speed_->save_info(&obj);
  return obj;
}

// Narrower than set_defaults(): the music and sound effect switches, the game version and the
// control type survive. With in_need_save false, the change stays in memory until something else
// saves.
bool save_data::reset(bool in_need_save) {
  did_accept_terms_ = false;
  did_register_ = false;
  did_show_update_notice_ = false;
  use_damage_ = true;
  use_game_effect_ = true;
  is_level_up_auto_ = false;
  pvp_result_reserved_ = -1;
  game_speed_->reset();
  if (in_need_save) save();
  return true;
}

void save_data::set_use_bgm(bool in_on) {
  // An unchanged value neither stops the music nor saves; the other switches save on each call.
  if (in_on == use_bgm_) return;
  use_bgm_ = in_on;
  // Off fades the music out; on starts nothing here (the stage plays on "event_play_bgm").
  if (!in_on) sound::sound_manager::getInstance().stop_bgm();
  save();
}

void save_data::set_use_effect(bool in_on) {
  use_effect_ = in_on;
  save();
}

void save_data::set_use_damage(bool in_on) {
  use_damage_ = in_on;
  save();
}

void save_data::set_use_game_effect(bool in_on) {
  use_game_effect_ = in_on;
  save();
}

void save_data::set_did_register(bool in_on) {
  did_register_ = in_on;
  save();
}

void save_data::set_did_show_update_notice(bool in_on) {
  did_show_update_notice_ = in_on;
  save();
}

void save_data::set_str_game_version(const std::string& in_version) {
  str_game_version_ = in_version;
  save();
}

void save_data::set_is_level_up_auto(bool in_on) {
  is_level_up_auto_ = in_on;
  save();
}

void save_data::set_pvp_result_reserved(int32_t in_result) {
  pvp_result_reserved_ = in_result;
  save();
}

// An auto-only stage yields 0 whatever the player chose, but control_type_ is kept: a stored 2
// reads as 0 there and as 2 again in the next ordinary stage.
int32_t save_data::battle_control_type() const {
  const auto id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  return common_lib::stage::stage_manager::is_control_auto_only(id) ? 0 : control_type_;
}

void save_data::set_control_type(int32_t in_type) {
  // -1 leaves the current type alone and sends no event.
  if (in_type == -1) return;
  control_type_ = in_type;
  // Sent after the field is set, because listeners run at once and may read the new type. There is
  // no save() here, as the type is not part of the saved object.
  game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_CONTROL_TYPE);
}

// A refusal by the helper returns before anything is saved or announced. On success the save comes
// first, so listeners run after it.
bool save_data::game_speed_buff(int32_t in_type, int32_t in_seconds) {
  if (!game_speed_->game_speed_buff(in_type, in_seconds)) return false;
  save();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_GAME_SPEED_BUFF);
  return true;
}

bool save_data::game_speed_restore(int32_t in_type, int32_t in_seconds) {
  if (!game_speed_->game_speed_restore(in_type, in_seconds)) return false;
  save();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_GAME_SPEED_BUFF);
  return true;
}

// Saves like the two methods above but sends no refresh event, so a caller that needs the display
// updated must see to it.
bool save_data::game_speed_buff_set_remain_time(int32_t in_seconds) {
  if (!game_speed_->game_speed_buff_set_remain_time(in_seconds)) return false;
  save();
  return true;
}

bool save_data::game_speed_buff_reset() {
  if (!game_speed_->game_speed_buff_reset()) return false;
  save();
  return true;
}

bool save_data::game_speed_refresh(bool in_force_normal_speed) {
  return game_speed_->game_speed_refresh(in_force_normal_speed);
}
// Passed straight to the helper; no save is requested here, unlike in the buff methods.
bool save_data::game_speed_set(int32_t in_type) { return game_speed_->game_speed_set(in_type); }
int32_t save_data::game_speed_type() const { return game_speed_->game_speed_type(); }
double save_data::game_speed() const { return game_speed_->game_speed(); }
double save_data::game_speed_skeleton() const { return game_speed_->game_speed_skeleton(); }
int32_t save_data::game_speed_buff_remain_time() const { return game_speed_->game_speed_buff_remain_time(); }
int32_t save_data::game_speed_buff_type() const { return game_speed_->game_speed_buff_type(); }

}  // namespace vesk::logic::game
