#pragma once
// The world lobby (stage 1): the screen between battles. Every show builds the lobby
// from scratch (background, decoration layers, the character scene with the heroine,
// the party pets and the equipped monster, the UI overlay), runs the lobby brain on the
// GPU root's frames and answers the lobby's events; every hide uploads the save and
// releases everything. The stage object itself stays registered for the whole run.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "logic/battle/battle_manager.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::ui::util::gpu {
class shake;
}
namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit
namespace vesk::obj::effect::ui {
class effect_group;
}
namespace vesk::common_lib::skeleton_loader {
class skeleton_loader_queue;
}
namespace vesk::stages::ingame_abstract {
namespace bg {
class bg_list_abstract;
}
namespace field {
class field_list_abstract;
}
namespace bg_particle {
class bg_particle_list;
}
namespace util {
class util_bg_manager_abstract;
}
}  // namespace vesk::stages::ingame_abstract

namespace vesk::stages::world {

class brain;
namespace tuto {
class util_tuto;
}
namespace scene {
class character_scene;
class ui_scene;
class deco_mid_scene;
class deco_scene;
class deco_btm_scene;
}  // namespace scene

class stage_world : public common_lib::stage::stage_abstract {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using list_ptr = std::shared_ptr<obj::unit::unit_list>;
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  // The three lobby kinds, decided each time the lobby is built.
  enum class lobby_kind { dragon_room, trial_room, infinity_lobby };

  static std::shared_ptr<stage_world> create();
  ~stage_world() override;

  void show() override;
  // A lobby still building stops its build, so it never shows itself later over the next
  // stage; a built one turns invisible, drops its listeners, uploads the save with force
  // and disposes.
  void hide() override;
  void dispose() override;
  const char* tag() const override { return "stage_world"; }

  // Game type 0, UI and decorations reset, character scene reset (unless the opening
  // tutorial runs), brain to idle.
  bool reset();
  // Duration in seconds, divided by the game speed; false without the shaker.
  bool shake_start(double in_duration = 1);
  bool shake_stop();
  // The lobby has no per-frame background work: false.
  bool update_bg(double /*in_elapsed*/) { return false; }
  // Dragon hunt (game type 1) or trial (5) from the lobby; refused outside idle.
  bool enter_dungeon(int in_game_type);
  // The lobby's controls: UI overlay, currency bar and unit touches.
  bool show_ui(double in_duration);
  bool hide_ui();
  // Lobby music: switches between the two lobby tunes on every call.
  static bool play_next_bgm();
  // Built, shown and idle: the start button takes a press.
  bool is_arrived() const;
  // Arrived, with no tutorial running and none about to start (the check the opening's
  // end schedules): a press now leaves no lobby tutorial behind for the battle.
  bool is_settled() const;
  // Presses the start button as a player would; false before the lobby has arrived, or
  // when the button refused the press (a story gate's message).
  bool press_start();
  // The headless start option: from the next frames on, presses the lobby's start once,
  // on the first frame the lobby has arrived.
  static void press_start_once_arrived();

  // The background chooser made anew for the lobby kind of now and its backgrounds shown
  // (the trial introduction's change of room); false while not built.
  bool rebuild_lobby_kind();
  static lobby_kind current_lobby_kind();
  // True while the front decoration's crystal gates the lobby (UI hidden).
  bool is_crystal_mode() const;

  // Getters used by the lobby states and the tutorial hooks; null while not built.
  world::brain* brain() const { return brain_.get(); }
  unit_ptr hero() const;
  list_ptr pet_list() const;
  list_ptr monster_list() const;
  const std::shared_ptr<scene::character_scene>& character_scene() const { return character_scene_; }
  const std::shared_ptr<scene::ui_scene>& ui_scene() const { return ui_scene_; }
  const std::shared_ptr<scene::deco_mid_scene>& deco_mid_scene() const { return deco_mid_scene_; }
  const std::shared_ptr<scene::deco_scene>& deco_scene() const { return deco_scene_; }
  const std::shared_ptr<scene::deco_btm_scene>& deco_btm_scene() const { return deco_btm_scene_; }
  ingame_abstract::bg::bg_list_abstract* bg() const { return bg_.get(); }
  ingame_abstract::field::field_list_abstract* field() const { return field_.get(); }
  ingame_abstract::util::util_bg_manager_abstract* bg_manager() const { return bg_manager_.get(); }
  const container_ptr& effect_scene() const { return effect_scene_; }
  logic::util::timeout_obj* timeout_obj() const { return timeout_obj_.get(); }
  bool contents_built() const { return contents_built_; }

 protected:
  stage_world();
  void init() override;

 private:
  bool init_contents();
  bool init_bg_manager();
  void apply_backgrounds();
  void check_complete_load();
  // The after-show sequence: return popups, time-away reward and server checks.
  void show_internal();
  bool add_event();
  void remove_event();
  void on_enter_frame();
  void on_enter_game();
  void on_start();
  void on_touch_unit(const unit_ptr& in_unit);
  void on_back_key();
  void on_make_effect(const logic::battle::battle_manager::make_effect_data& in_data);

  std::weak_ptr<platform::display_object_container> gpu_main_;
  std::unique_ptr<world::brain> brain_;
  std::shared_ptr<ingame_abstract::bg::bg_list_abstract> bg_;
  std::shared_ptr<scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::field::field_list_abstract> field_;
  std::shared_ptr<scene::deco_mid_scene> deco_mid_scene_;
  std::shared_ptr<scene::character_scene> character_scene_;
  std::shared_ptr<scene::deco_scene> deco_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  container_ptr effect_scene_;
  std::shared_ptr<ui::util::gpu::shake> shake_;
  std::shared_ptr<common_lib::skeleton_loader::skeleton_loader_queue> skeleton_loader_queue_;
  std::unique_ptr<ingame_abstract::util::util_bg_manager_abstract> bg_manager_;
  std::unique_ptr<obj::effect::ui::effect_group> effect_;
  std::unique_ptr<ingame_abstract::bg_particle::bg_particle_list> bg_particle_;
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
  std::unique_ptr<tuto::util_tuto> util_tuto_;

  bool loaded_bg_ = false;
  bool contents_built_ = false;
  // The show waits for the started tutorial's overlay; a run that ends before its overlay
  // has loaded releases it too, so the lobby is never left under its curtain.
  bool show_held_ = false;
  bool loaded_atlas_ = false;
  bool did_add_event_ = false;
  std::vector<platform::listener_handle> listeners_;
  platform::listener_handle frame_listener_;
  platform::listener_handle atlas_listener_;
  platform::listener_handle bg_listener_;
};

}  // namespace vesk::stages::world
