#pragma once
// The story talk stage (stage 4): a still battlefield on which the two story talks play,
// the prologue (tutorial 51) and the scene after the first clear of stage 400
// (tutorial 49). The stage draws the scene and answers the running tutorial's
// requests; the tutorial shows the talk and decides where the game goes next. Entered
// while neither talk runs, it hands over to the lobby at once. Owned by the stage
// registry; built on every entry, released on every exit.
#include <memory>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::skeleton_loader {
class skeleton_loader_queue;
}
namespace vesk::obj::effect::ui {
class effect_group;
}
namespace vesk::ui::util::gpu {
class shake;
}
namespace vesk::stages::ingame_abstract::bg {
class bg_list;
}
namespace vesk::stages::ingame_abstract::field {
class field_list_abstract;
}
namespace vesk::stages::ingame_abstract::bg_particle {
class bg_particle_list;
}

namespace vesk::stages::story_talk {

namespace scene {
class character_scene;
class deco_btm_scene;
class deco_scene;
class ui_scene;
}  // namespace scene
namespace util {
class util_tuto;
namespace util_bg_manager {
class util_bg_manager;
}
}  // namespace util

class stage_story_talk : public common_lib::stage::stage_abstract {
 public:
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  static constexpr double SHAKE_OFFSET = 10;
  static constexpr double CURTAIN_HIDE_DURATION = 3;

  static std::shared_ptr<stage_story_talk> create() { return platform::make_node<stage_story_talk>(); }
  ~stage_story_talk() override;

  // First call: builds (or, with no story talk running, hands over to the lobby). Once
  // loaded and while hidden: shows the scene of the running talk.
  void show() override;
  // Invisible, listeners off, everything released.
  void hide() override;
  void dispose() override;
  const char* tag() const override { return "stage_story_talk"; }

  // False without a shaker; the duration is divided by the game speed.
  bool shake_start(double in_duration = 1);
  bool shake_stop();

  // None after disposal.
  const std::shared_ptr<scene::character_scene>& character_scene() const { return character_scene_; }
  const std::shared_ptr<ingame_abstract::bg::bg_list>& bg() const { return bg_; }
  const std::shared_ptr<ingame_abstract::field::field_list_abstract>& field() const { return field_; }
  const std::shared_ptr<scene::deco_btm_scene>& deco_btm_scene() const { return deco_btm_scene_; }
  const std::shared_ptr<scene::deco_scene>& deco_scene() const { return deco_scene_; }
  const std::shared_ptr<scene::ui_scene>& ui_scene() const { return ui_scene_; }
  const container_ptr& effect_scene() const { return effect_scene_; }
  const std::shared_ptr<ui::util::gpu::shake>& shake() const { return shake_; }
  ingame_abstract::bg_particle::bg_particle_list* bg_particle() const { return bg_particle_.get(); }
  common_lib::skeleton_loader::skeleton_loader_queue* skeleton_queue() const { return skeleton_queue_.get(); }
  bool is_bg_scroll() const { return is_bg_scroll_; }

 protected:
  stage_story_talk();
  void init() override;

 private:
  void init_contents();
  void check_complete_load();
  void add_event();
  void remove_event();
  void reset_scene();
  void on_frame();
  void play_bgm();
  void show_exit_question();
  void on_make_effect(const platform::common_event& in_event);
  void on_tutorial_state(const platform::common_event& in_event);

  std::shared_ptr<platform::display_object_container> gpu_root_;
  std::shared_ptr<ingame_abstract::bg::bg_list> bg_;
  std::shared_ptr<scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::field::field_list_abstract> field_;
  std::shared_ptr<scene::character_scene> character_scene_;
  std::shared_ptr<scene::deco_scene> deco_scene_;
  container_ptr effect_scene_;
  std::shared_ptr<scene::ui_scene> ui_scene_;
  std::shared_ptr<ui::util::gpu::shake> shake_;
  std::unique_ptr<obj::effect::ui::effect_group> effect_;
  std::unique_ptr<ingame_abstract::bg_particle::bg_particle_list> bg_particle_;
  std::unique_ptr<common_lib::skeleton_loader::skeleton_loader_queue> skeleton_queue_;
  std::unique_ptr<util::util_bg_manager::util_bg_manager> util_bg_manager_;
  std::unique_ptr<util::util_tuto> util_tuto_;

  bool loaded_bg_ = false;
  bool loaded_contents_ = false;
  bool loaded_deco_btm_ = false;
  bool did_add_event_ = false;
  bool is_bg_scroll_ = false;
  std::vector<platform::listener_handle> load_listeners_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::stages::story_talk
