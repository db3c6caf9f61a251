#pragma once
// The game save group (key "game", data name "game_data"): the player's settings and a
// few game-wide marks, one flat member per setting, plus the speed buff that its
// util_game_speed keeps. Also holds the battle control mode for the run (not saved).
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::logic::game::util {
class util_game_speed;
}

namespace vesk::logic::game {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* DATA_NAME = "game_data";
  static constexpr const char* KEY_USE_BGM = "u_b";
  static constexpr const char* KEY_USE_EFFECT = "u_f";
  static constexpr const char* KEY_USE_DAMAGE = "u_d";
  static constexpr const char* KEY_USE_GAME_EFFECT = "u_e";
  static constexpr const char* KEY_DID_ACCEPT_TERMS = "d_a_st";
  static constexpr const char* KEY_DID_REGISTER = "d_r";
  static constexpr const char* KEY_DID_SHOW_UPDATE_NOTICE = "d_s_u_n";
  static constexpr const char* KEY_GAME_VERSION = "g_v";
  static constexpr const char* KEY_LEVEL_UP_AUTO = "l_u_a";
  static constexpr const char* KEY_PVP_RESULT_RESERVED = "p_r_r";

  static save_data& getInstance();
  ~save_data() override;

  void init() override;
  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

  // Settings and marks back to their reset values (music, effects, the saved game
  // version and the control mode stay); saves when asked.
  bool reset(bool in_need_save);

  bool use_bgm() const { return use_bgm_; }
  void set_use_bgm(bool in_on);
  bool use_effect() const { return use_effect_; }
  void set_use_effect(bool in_on);
  bool use_damage() const { return use_damage_; }
  void set_use_damage(bool in_on);
  bool use_game_effect() const { return use_game_effect_; }
  void set_use_game_effect(bool in_on);
  bool did_accept_terms_and_services() const { return did_accept_terms_; }
  // Not saved here: the value reaches storage with the group's next save.
  void set_did_accept_terms_and_services(bool in_on) { did_accept_terms_ = in_on; }
  bool did_register() const { return did_register_; }
  void set_did_register(bool in_on);
  bool did_show_update_notice() const { return did_show_update_notice_; }
  void set_did_show_update_notice(bool in_on);
  const std::string& str_game_version() const { return str_game_version_; }
  void set_str_game_version(const std::string& in_version);
  bool is_level_up_auto() const { return is_level_up_auto_; }
  void set_is_level_up_auto(bool in_on);
  int32_t pvp_result_reserved() const { return pvp_result_reserved_; }
  void set_pvp_result_reserved(int32_t in_result);
  // The player's control setting (0 automatic, 1 manual).
  int32_t control_type() const { return control_type_; }
  // -1 is ignored; otherwise sends "event_refresh_control_type". Not saved.
  void set_control_type(int32_t in_type);
  // The control the current battle runs on: automatic on the stages that fight on
  // automatic only, whatever the setting; the setting elsewhere.
  int32_t battle_control_type() const;

  // Speed buff and speed, through the group's util_game_speed. The buff operations save
  // the group when they change it; grants and restores also send
  // "event_refresh_game_speed_buff".
  bool game_speed_buff(int32_t in_type, int32_t in_seconds);
  bool game_speed_restore(int32_t in_type, int32_t in_seconds);
  bool game_speed_buff_set_remain_time(int32_t in_seconds);
  bool game_speed_buff_reset();
  bool game_speed_refresh(bool in_force_normal_speed);
  bool game_speed_set(int32_t in_type);
  int32_t game_speed_type() const;
  double game_speed() const;
  double game_speed_skeleton() const;
  int32_t game_speed_buff_remain_time() const;
  int32_t game_speed_buff_type() const;

  // The speed keeper the group owns (speed buff and current speed).
  util::util_game_speed& game_speed_util() { return *game_speed_; }

  // Fresh start values without saving (tests).
  void clear();

 private:
  save_data();
  void set_defaults();

  bool use_bgm_ = true;
  bool use_effect_ = true;
  bool use_damage_ = true;
  bool use_game_effect_ = true;
  bool did_accept_terms_ = false;
  bool did_register_ = false;
  bool did_show_update_notice_ = false;
  std::string str_game_version_;
  bool is_level_up_auto_ = false;
  int32_t pvp_result_reserved_ = -1;
  int32_t control_type_ = 0;
  std::unique_ptr<util::util_game_speed> game_speed_;
};

}  // namespace vesk::logic::game
