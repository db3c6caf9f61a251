#pragma once
// Small game-wide services that belong to no feature: the two vertical bands of the
// battle field, the hand-over from the chosen game type to its stage (behind the
// curtain), the ways out of a battle and out of the application, one-line dispatchers
// of hub events, and a few flags other services set and read. Created on first use,
// lives for the process; nothing of it is saved.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::platform {
class display_object_container;
}

namespace vesk::logic::game {

class game_etc_manager {
 public:
  static game_etc_manager& getInstance();

  double center_x() const { return center_x_; }
  double sky_pos_y_min() const { return sky_pos_y_min_; }
  double sky_pos_y_max() const { return sky_pos_y_max_; }
  double sky_pos_y_mid() const { return sky_pos_y_mid_; }
  void set_sky_pos_y_min(double in_y);
  double ground_pos_y_min() const { return ground_pos_y_min_; }
  double ground_pos_y_max() const { return ground_pos_y_max_; }
  double ground_pos_y_mid() const { return ground_pos_y_mid_; }
  void set_ground_pos_y_min(double in_y);

  // Switches to the stage of the current game type; false when it has none.
  bool next_stage();
  bool show_curtain_before_next_stage(bool in_use_picture = true);
  bool exit_ingame(double in_delay_ms = 0);
  void exit_game();

  bool bubble_show(int in_type, int in_team, int in_unit_type, int in_unit_index);
  bool dispatch_character_dark_layer_visible(bool in_visible, bool in_force);
  // Payload of "bg_particle_set": it holds a display container, so it is a small record
  // rather than JSON.
  struct bg_particle_record {
    std::weak_ptr<platform::display_object_container> scene;
    bool is_front = false;
  };
  bool dispatch_bg_particle_reset(const std::shared_ptr<platform::display_object_container>& in_scene,
                                  bool in_is_front);
  void dispatch_push_db_loader_data(const std::string& in_path, const std::string& in_armature_name);
  bool dispatch_ingame_set_idle_state();
  bool dispatch_resume();
  bool dispatch_show_reward_take_popup();
  bool dispatch_result_auto_timer_stop();

  // The lobby is the trial room rather than the dragon room: only above stage 1000 of the
  // normal dungeon, and there in the infinity dungeon, during the trial-room tutorial
  // (31), or once that tutorial is done and the dragon hunt has been cleared.
  bool is_trial_lobby() const;
  // The gold bonus of the current stage as a fraction: the player side's gold abilities
  // there plus the gold-room bonus.
  double get_gold_add_ratio() const;
  std::string str_game_speed_remain_time(double in_seconds) const;

  bool did_change_pvp_info() const { return did_change_pvp_info_; }
  void set_did_change_pvp_info(bool in_on) { did_change_pvp_info_ = in_on; }
  bool check_change_pvp_info();
  bool reset_change_pvp_info() {
    did_change_pvp_info_ = false;
    return true;
  }
  bool did_receive_my_info() const { return did_receive_my_info_; }
  void set_did_receive_my_info(bool in_on) { did_receive_my_info_ = in_on; }
  int32_t deactivate_event_type() const { return deactivate_event_type_; }
  void set_deactivate_event_type(int32_t in_type) { deactivate_event_type_ = in_type; }

  // A fresh instance's values (tests).
  void clear();

 private:
  game_etc_manager();
  bool use_story_intro() const;

  double center_x_ = 0;
  double sky_pos_y_min_ = 0, sky_pos_y_max_ = 0, sky_pos_y_mid_ = 0;
  double ground_pos_y_min_ = 0, ground_pos_y_max_ = 0, ground_pos_y_mid_ = 0;
  bool did_receive_my_info_ = false;
  bool did_change_pvp_info_ = false;
  int32_t deactivate_event_type_ = -1;
};

}  // namespace vesk::logic::game
