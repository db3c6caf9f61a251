#pragma once
// The switchboard of a battle stage: hears the game-wide battle events and the events
// of the feature managers and of the stage's scenery lists, and turns each into an
// action on the stage's parts. It decides pause, music and game speed, starts the
// battle once the scenery has loaded, decides win and loss from unit deaths, drops and
// pays the field rewards, and saves when the battle is left. Owned by its stage (made
// by the kind's init_controller, cleared when the stage is disposed).
//
// The battle's events are heard by four listener objects it holds while attached
// (listener/: effects, HUD, outcome, rewards). The member functions are split over three
// files: controller_abstract.cpp (set-up, events, scenery, start and saving),
// controller_abstract_outcome.cpp (unit death, revival and outcome) and
// controller_abstract_reward.cpp (rewards on the field).
#include <any>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "logic/battle/battle_manager.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"

namespace vesk::common_lib::state {
class state;
}
namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::obj::unit {
class unit;
}
namespace vesk::platform {
class display_object_container;
}

namespace vesk::stages::ingame_abstract {

class stage_ingame_abstract;
namespace listener {
class effect_listener;
class hud_listener;
class outcome_listener;
class reward_listener;
}  // namespace listener
namespace scene {
class character_scene;
}
namespace util {
class util_reward_abstract;
class util_tuto_abstract;
class util_camera;
class util_revival;
class util_revival_opponent;
class util_check_slime_exception;
class util_bg_manager_abstract;
}  // namespace util

class controller_abstract {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  virtual ~controller_abstract();
  controller_abstract(const controller_abstract&) = delete;
  controller_abstract& operator=(const controller_abstract&) = delete;

  // --- set-up, events and lifecycle ---------------------------------------------
  // Attach or detach every listener; false without a stage or when already in that
  // state. A kind adds its own events after the base answered true.
  virtual bool add_event();
  virtual bool remove_event();
  // The pause switch: run data's is_pause, speed-buff countdown, buff-doll clock.
  void set_is_pause(bool in_value);
  // Pauses and asks whether to leave.
  bool set_pause();
  virtual void set_visible_ui(bool /*in_visible*/, bool /*in_during_game*/) {}
  bool set_fps(int in_fps);
  bool show_boss_gauge();
  bool hide_boss_gauge();
  // Whether the boss gauge shows as soon as it is filled with its boss; a kind that
  // shows it only when the fight begins answers false.
  virtual bool shows_boss_gauge_on_init() const { return true; }
  bool reset_skill_obj();
  bool check_tuto_start_intro();
  bool check_tuto_start_intro_when_act2();
  bool check_tuto_start_before_battle();
  std::shared_ptr<scene::character_scene> character_scene() const;
  // Detaches, cancels the pending call, drops the utilities and the stage.
  bool clear();

  // --- scenery, battle start and saving -------------------------------------------
  // Starts a run once the scenery is set and loaded; need_hide hides the stage while
  // it waits.
  virtual bool start_game(bool in_need_hide);
  // On a scenery list's load: the start 200 ms after all three lists are in.
  bool check_complete_load_bg();
  // Pause off, 24 fps, speed recomputed, slime-exception check reset.
  bool reset();
  bool update_land(double in_elapsed_s, bool in_force);
  bool move_land(double in_dx);
  bool reset_camera();
  // Buff-doll time, speed-buff time, monster kills and missions, the wallet.
  virtual bool save_basic_info();

  // --- unit death, revival and outcome --------------------------------------------
  virtual bool is_failed(bool in_include_dying) const;
  virtual bool is_clear(bool in_include_dying) const;
  virtual bool is_revival_enable_state() const { return true; }
  bool set_unit_dead(int in_unit_type, int in_unit_index);
  bool check_slime_exception(double in_elapsed_s);

  // --- rewards on the field ---------------------------------------------------------
  bool make_reward_gold(double in_src_x, double in_src_y, int in_count, double in_offset, bool in_use_delay,
                        bool in_is_add_real);
  virtual bool make_reward(int in_type, int in_index, double in_value, double in_src_x, double in_src_y,
                           int in_dest_index, double in_offset, bool in_is_alpha_ani,
                           const std::any& in_additional_info, bool in_is_ad_reward);
  bool make_reward_for_tuto(int in_type, int in_index, double in_x, double in_y);
  bool gain_all_reward();
  bool check_make_buff_doll();

  // --- the owned utilities (null where the kind has none) --------------------------
  stage_ingame_abstract* stage() const { return stage_; }
  util::util_reward_abstract* util_reward() const { return util_reward_.get(); }
  util::util_tuto_abstract* util_tuto() const { return util_tuto_.get(); }
  util::util_camera* util_camera() const { return util_camera_.get(); }
  util::util_revival* util_revival() const { return util_revival_.get(); }
  util::util_revival_opponent* util_revival_opponent() const { return util_revival_opponent_.get(); }
  util::util_bg_manager_abstract* util_bg_manager() const { return util_bg_manager_.get(); }
  util::util_check_slime_exception* util_check_slime_exception() const { return util_check_slime_exception_.get(); }
  logic::util::timeout_obj* timeout_obj() const { return timeout_obj_.get(); }
  bool did_add_event() const { return did_add_event_; }

 protected:
  // Keeps the stage. init() runs when the kind hands the controller to its stage
  // (set_controller), because virtual hooks cannot run from the base constructor.
  explicit controller_abstract(stage_ingame_abstract* in_stage);
  friend class stage_ingame_abstract;
  // They hand the battle's deaths, revivals and reward requests to the handlers below.
  friend class listener::outcome_listener;
  friend class listener::reward_listener;
  // The slot, the three kind hooks, then camera, revival, opponent revival and the
  // slime-exception check. Once only.
  virtual void init();
  bool did_init_ = false;
  virtual void init_util_reward() {}
  virtual void init_util_tuto() {}
  virtual void init_util_bg_manager() {}
  void set_util_reward(std::shared_ptr<util::util_reward_abstract> in_v) { util_reward_ = std::move(in_v); }
  void set_util_tuto(std::shared_ptr<util::util_tuto_abstract> in_v) { util_tuto_ = std::move(in_v); }
  void set_util_bg_manager(std::shared_ptr<util::util_bg_manager_abstract> in_v) { util_bg_manager_ = std::move(in_v); }
  // Keeps a listener attached until remove_event (kinds add theirs here too).
  void keep_listener(platform::listener_handle in_handle);
  // The ui scene's switch most kinds make set_visible_ui: during a game only its
  // sprites, else its whole ui; nothing without the scene.
  void show_ui_scene(bool in_visible, bool in_during_game);
  // The brain's current state while it is number in_type; null otherwise, and without
  // a stage or brain.
  std::shared_ptr<common_lib::state::state> current_state_of_type(int in_type) const;

  // Handlers of this file.
  virtual void onTouchBack();
  virtual void onPlayBgm();
  void onRefreshSpeed();
  virtual bool process_after_all_reserved_unit_loaded() { return false; }
  void onTutorialStateChange(const nlohmann::json& in_data);
  void onAllReservedUnitLoaded(int in_side);
  bool is_battle_mode() const;
  virtual bool show_exit_popup();

  // Scenery, start and leaving.
  virtual bool check_enable_start(int in_stage_level);
  bool set_all_bg(int in_stage_level);
  virtual bool set_bg();
  virtual bool set_field();
  bool is_loaded_bg() const;
  bool is_loaded_bg_deco() const;
  virtual bool is_loaded_field() const;
  virtual bool enter_worldmap();
  virtual void enter_worldmap_internal();
  virtual std::string loading_img_path() const { return ""; }

  // Handlers of the outcome file.
  bool check_fail();
  bool check_clear();
  virtual bool set_clear() { return false; }
  virtual bool set_fail() { return false; }
  bool revival_hero(double in_hp_ratio, int in_team);
  virtual void onStagePass();
  void onUnitDeadIng(int in_side);
  void onUnitDead(const logic::battle::battle_manager::unit_dead_data& in_data);
  void onRevivalHero(const logic::battle::battle_manager::revival_hero_data& in_data);
  void onRevivalOne(int in_side);
  void onRevivalComplete(const unit_ptr& in_unit);
  void onRevivalOpponent(int in_side);
  void onHeroRevivalTimeRefresh(double in_seconds);

  // Handlers of the reward file.
  void onMakeRewardAfterMonsterDead(const logic::battle::battle_manager::reward_after_monster_dead_data& in_data);
  void onMakeRewardGoldShower(int in_count);
  void onMakeRewardStarStoneShower(int in_count);
  void onMakeRewardGold(const nlohmann::json& in_data);
  void onMakeReward(const nlohmann::json& in_data);

 private:
  // Drops the shower drops still waiting for their frame (called by clear()).
  void clear_reward();

  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
  std::shared_ptr<util::util_reward_abstract> util_reward_;
  std::shared_ptr<util::util_tuto_abstract> util_tuto_;
  std::shared_ptr<util::util_camera> util_camera_;
  std::shared_ptr<util::util_revival> util_revival_;
  std::shared_ptr<util::util_revival_opponent> util_revival_opponent_;
  std::shared_ptr<util::util_bg_manager_abstract> util_bg_manager_;
  std::shared_ptr<util::util_check_slime_exception> util_check_slime_exception_;
  stage_ingame_abstract* stage_ = nullptr;
  bool did_add_event_ = false;
  std::vector<platform::listener_handle> listeners_;
  // The listener objects, alive from add_event to remove_event.
  std::unique_ptr<listener::effect_listener> effect_listener_;
  std::unique_ptr<listener::hud_listener> hud_listener_;
  std::unique_ptr<listener::outcome_listener> outcome_listener_;
  std::unique_ptr<listener::reward_listener> reward_listener_;
  // Watched by the leaving curtain's callback, which may outlive the controller.
  platform::owner_token life_token_;
  // Guards the shower drops waiting on timers: they are not made once it was renewed.
  platform::owner_token reward_timer_token_;
};

}  // namespace vesk::stages::ingame_abstract
