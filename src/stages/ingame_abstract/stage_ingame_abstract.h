#pragma once
// The base of every battle stage: loads the battle (game atlases, then the basic
// assets, then the contents), owns the fifteen scene layers and the parts every battle
// needs (character scene, tap layer, reward drops, shake, weather), the stage brain
// with its run data and the controller, and each frame turns real time into battle
// time for the brain and the skeletal clock. Built on every entry (first show), torn
// down on every exit (hide ends in dispose). A dungeon kind derives from it, makes its
// brain and controller, adds its scenes to fixed layers and completes the load.
// The stage also owns the battle's effect group and its live skill objects: the
// controller places what the hub asks for, the frame handler advances the skill
// objects, and both are disposed after the scenes.
#include <memory>
#include <string>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"

namespace vesk::obj::buff_doll::ui {
class buff_doll;
}
namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::ui::util::gpu {
class shake;
}
namespace vesk::platform {
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit
namespace vesk::obj::reward::ui {
class reward_list;
}
namespace vesk::obj::bullet::ui {
class bullet_list;
}
namespace vesk::obj::unit::data {
class unit_reserve_data;
}
namespace vesk::obj::effect::ui {
class effect_group;
}
namespace vesk::obj::effect::ui::skill_bg_effect {
class skill_bg_effect;
}
namespace vesk::obj::skill_obj {
class skill_obj_list;
}

namespace vesk::stages::ingame_abstract {

class brain_abstract;
class controller_abstract;
class game_data_abstract;
namespace scene {
class scene;
class character_scene;
class touch_scene;
class ui_scene_abstract;
}  // namespace scene
namespace util {
class asset_loader;
}
namespace bg {
class bg_list_abstract;
}
namespace field {
class field_list_abstract;
}
namespace bg_deco {
class bg_deco_list_abstract;
}
namespace bg_effect {
class bg_effect_list_abstract;
}
namespace bg_particle {
class bg_particle_list;
}
namespace game_ui {
class skill;
class character_info_abstract;
class boss_gauge;
class boss_stage;
namespace hud {
class hud_btm_abstract;
}
namespace game_speed_buff {
class game_speed_buff;
}
namespace revival_time {
class revival_time;
}
}  // namespace game_ui

class stage_ingame_abstract : public common_lib::stage::stage_abstract {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using list_ptr = std::shared_ptr<obj::unit::unit_list>;
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  ~stage_ingame_abstract() override;

  // First call: starts the load. Later calls, while hidden: (re)starts the battle.
  void show() override;
  // Without a brain nothing happens; else listeners off, hidden, forced save sync,
  // dispose.
  void hide() override;
  const char* tag() const override { return tag_.c_str(); }

  bool show_internal();
  bool hide_internal();
  // Run data, controller, reward drops, buff doll, bottom HUD, tap layer; kinds reset
  // their own scenes after the base.
  virtual bool reset();
  void dispose() override;

  // Per-frame parts (elapsed is battle seconds).
  bool update_my_team(double in_elapsed, bool in_need_update_cooltime);
  bool update_enemy_team(double in_elapsed, bool in_need_update_cooltime);
  bool update_bullet(double in_elapsed);
  virtual bool update_ui_scene(double /*in_elapsed*/, bool /*in_need_update_cooltime*/) { return false; }
  virtual bool update_bg(double /*in_elapsed*/) { return false; }
  virtual bool update_bg_effect(double /*in_elapsed*/) { return false; }

  // Asks the asset loader for the reserved units' assets; true when a load started
  // (the enemy side builds them on its completion), false when all are in already.
  bool load_monster_asset(const std::vector<std::shared_ptr<obj::unit::data::unit_reserve_data>>* in_list);
  // Duration is battle seconds, divided by the game speed once here (the shake runs
  // on the unscaled frame clock).
  bool shake_start(double in_duration = 1);
  bool shake_stop();
  // The battle UI scene's boss gauge (made on the first call); null without the scene.
  virtual std::shared_ptr<game_ui::boss_gauge> init_boss_gauge();

  // Getters of the base's parts.
  const std::shared_ptr<scene::scene>& scene() const { return scene_; }
  ingame_abstract::brain_abstract* brain_abstract() const { return brain_.get(); }
  ingame_abstract::controller_abstract* controller() const { return controller_.get(); }
  ingame_abstract::game_data_abstract* game_data_abstract() const;
  const std::shared_ptr<scene::character_scene>& character_scene() const { return character_scene_; }
  const container_ptr& monster_big_body_scene() const { return monster_big_body_scene_; }
  const container_ptr& effect_scene() const { return effect_scene_; }
  const std::shared_ptr<scene::touch_scene>& touch_scene() const { return touch_scene_; }
  const std::shared_ptr<obj::reward::ui::reward_list>& reward_list() const { return reward_list_; }
  // The debug rows' one-line message field (null in other rows).
  const std::shared_ptr<platform::text_field>& txt_debug() const { return txt_debug_; }
  const std::shared_ptr<obj::buff_doll::ui::buff_doll>& buff_doll() const { return buff_doll_; }
  util::asset_loader* asset_loader() const { return asset_loader_.get(); }
  bg_particle::bg_particle_list* bg_particle() const { return bg_particle_.get(); }
  obj::effect::ui::effect_group* effect() const { return effect_.get(); }
  obj::skill_obj::skill_obj_list* skill_obj() const { return skill_obj_.get(); }
  const std::shared_ptr<scene::ui_scene_abstract>& ui_scene_abstract() const { return ui_scene_; }
  const std::shared_ptr<ui::util::gpu::shake>& shake() const { return shake_; }
  // Through the character scene; null without it or the side.
  unit_ptr hero() const;
  list_ptr pet_list() const;
  list_ptr my_monster_list() const;
  list_ptr my_game_obj_list() const;
  list_ptr monster_list() const;
  list_ptr enemy_game_obj_list() const;
  std::shared_ptr<obj::bullet::ui::bullet_list> bullet_list() const;

  // The HUD parts, through the battle UI scene (null without the scene or the part; a
  // null part is skipped by its callers).
  // The skill background lives in the kind's bottom decoration layer.
  virtual game_ui::revival_time::revival_time* revival_time() const;
  virtual obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const { return nullptr; }
  virtual game_ui::game_speed_buff::game_speed_buff* game_speed_buff() const;
  virtual game_ui::skill* skill() const;
  virtual game_ui::character_info_abstract* character_info() const;
  virtual bg::bg_list_abstract* bg() const { return nullptr; }
  virtual bg_deco::bg_deco_list_abstract* bg_deco() const { return nullptr; }
  virtual bg_effect::bg_effect_list_abstract* bg_effect() const { return nullptr; }
  virtual field::field_list_abstract* field() const { return nullptr; }
  virtual game_ui::boss_gauge* boss_gauge() const;
  virtual game_ui::boss_stage* boss_stage() const;
  virtual game_ui::hud::hud_btm_abstract* hud_btm() const;

  bool loaded_normal() const { return loaded_normal_; }
  bool loaded_atlas() const { return loaded_atlas_; }
  // Whether the kind's own dungeon atlas has answered (load_dungeon_atlas); false for a
  // kind without one.
  bool is_loaded_dungeon_atlas() const { return loaded_dungeon_atlas_; }
  bool did_add_event() const { return did_add_event_; }

 protected:
  explicit stage_ingame_abstract(std::string in_tag);

  // Shows the loading circle, takes the GPU root, makes the timeout object. The kind
  // calls the base, then schedule_init_internal.
  void init() override;
  // Starts the atlas step.
  void init_internal();
  // The end of every battle kind's init: init_internal 10 ms later, on the timeout object.
  void schedule_init_internal();
  // Loads the kind's own dungeon atlas beside the game atlases (called from the kind's
  // init_atlas, before the base step); check_complete_load_atlas waits for its answer. A
  // missing atlas answers as a loaded placeholder and a load that cannot start as null,
  // so the stage never waits for art. The answer of an earlier request, or one arriving
  // once the stage is disposed, is dropped (and its atlas given back). Released on dispose.
  void load_dungeon_atlas(const std::string& in_name, const std::string& in_folder);
  // The kind's dungeon atlas once it answered; null before, or when it could not load.
  const std::shared_ptr<platform::texture_atlas>& dungeon_atlas() const { return dungeon_atlas_; }
  // Base: the "ingame" and "effect" atlas groups; then check_complete_load_atlas.
  virtual bool init_atlas();
  // Base: once the game atlases (and the kind's dungeon atlas, when it asked for one) are
  // in, makes the asset loader (once) and starts the basic load, whose completion builds
  // the contents.
  virtual bool check_complete_load_atlas();
  // Base: brain, controller, scene container and the base's layers; then hidden.
  virtual bool init_contents();
  virtual bool init_brain() { return false; }
  virtual bool init_controller() { return false; }
  // The kind completes the load here (complete_load then show) once both flags hold.
  virtual bool check_complete_load() { return false; }
  // What a battle kind's check_complete_load does: once the basic load and the game
  // atlases are in, complete_load then show; false before.
  bool complete_load_once_loaded();
  // Listeners, global buffs, frame clock reset, bands, speed, then start_game(true).
  virtual bool reset_after_show();
  // The kind sets the sky and ground band minima here.
  virtual bool reset_rect_pos() { return false; }
  // Sets the sky and ground band minima (what a kind's reset_rect_pos does); true.
  bool set_rect_pos(double in_sky_pos_y_min, double in_ground_pos_y_min);
  bool init_buff_doll();

  bool add_event();
  bool remove_event();
  void on_enter_frame();
  // The asset loader's completion: 0 basic (builds the contents), 1 monsters.
  void on_asset_loader_complete(int in_load_type);

  void set_brain(std::shared_ptr<ingame_abstract::brain_abstract> in_brain);
  void set_controller(std::shared_ptr<controller_abstract> in_controller);
  void set_ui_scene(std::shared_ptr<scene::ui_scene_abstract> in_scene) { ui_scene_ = std::move(in_scene); }
  // Adds in_obj to layer in_index of the scene container; false without one or
  // beyond the last layer.
  bool add_to_scene(unsigned in_index, const std::shared_ptr<platform::display_object>& in_obj);
  logic::util::timeout_obj* timeout_obj() const { return timeout_obj_.get(); }
  std::shared_ptr<platform::display_object_container> gpu_main() const { return gpu_main_.lock(); }

 private:
  void on_dungeon_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void release_dungeon_atlas();

  std::string tag_;
  std::shared_ptr<scene::scene> scene_;
  std::shared_ptr<scene::ui_scene_abstract> ui_scene_;
  std::shared_ptr<scene::character_scene> character_scene_;
  container_ptr effect_scene_;
  container_ptr monster_big_body_scene_;
  std::shared_ptr<scene::touch_scene> touch_scene_;
  std::shared_ptr<obj::buff_doll::ui::buff_doll> buff_doll_;
  std::shared_ptr<obj::reward::ui::reward_list> reward_list_;
  std::shared_ptr<ingame_abstract::brain_abstract> brain_;
  std::shared_ptr<controller_abstract> controller_;
  std::shared_ptr<util::asset_loader> asset_loader_;
  std::shared_ptr<ui::util::gpu::shake> shake_;
  std::shared_ptr<bg_particle::bg_particle_list> bg_particle_;
  std::unique_ptr<obj::effect::ui::effect_group> effect_;
  std::unique_ptr<obj::skill_obj::skill_obj_list> skill_obj_;
  std::weak_ptr<platform::display_object_container> gpu_main_;
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
  std::shared_ptr<platform::text_field> txt_debug_;
  bool did_add_event_ = false;
  bool loaded_normal_ = false;
  bool loaded_atlas_ = false;
  // The kind's dungeon atlas (load_dungeon_atlas): the answer, whether one was asked
  // for, whether it answered.
  std::shared_ptr<platform::texture_atlas> dungeon_atlas_;
  bool waits_dungeon_atlas_ = false;
  bool loaded_dungeon_atlas_ = false;
  // Ties the dungeon atlas answer to this visit's request.
  platform::owner_token dungeon_atlas_token_;
  platform::listener_handle frame_listener_;
  platform::listener_handle debug_listener_;
  platform::listener_handle atlas_listener_;
  platform::listener_handle asset_loader_listener_;
};

}  // namespace vesk::stages::ingame_abstract
