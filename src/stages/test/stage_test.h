#pragma once
// The developer bench (stage 7): the heroine, one pet and one monster face to face on a
// fixed background. Panel buttons play their animations, the panels' lists swap the pet
// and the monster, and the battle button lets both sides fight under the ordinary
// battle rules until one side has no living unit. No operation of the game enters it;
// it never hides its contents. Owned by the stage registry.
#include <memory>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "common_lib/stage/stage_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::effect::ui {
class effect_group;
}
namespace vesk::obj::team {
class team_abstract;
}
namespace vesk::ui::util::gpu {
class shake;
class text_button;
}  // namespace vesk::ui::util::gpu
namespace vesk::stages::ingame_abstract::scene {
class character_scene;
}

namespace vesk::stages::test {

namespace controller {
class character_controller;
class monster_controller;
class controller_abstract;
}  // namespace controller

class stage_test : public common_lib::stage::stage_abstract {
 public:
  static constexpr double SHAKE_OFFSET = 10;
  static constexpr double GROUND_Y = 560;
  static constexpr double PICTURE_STEP_X = 1024;
  static constexpr const char* BG_PATH = "full_img/game/test_bg.jpg";
  static constexpr const char* FIELD_PATH = "full_img/game/test_field.png";

  static std::shared_ptr<stage_test> create() { return platform::make_node<stage_test>(); }
  ~stage_test() override;

  // First call: builds. Once loaded: listeners on, monster 0 and the heroine placed, visible.
  void show() override;
  const char* tag() const override { return "stage_test"; }

  bool shake_start(double in_duration = 1);
  bool shake_stop();
  // Starts a bench battle, or stops the running one.
  bool toggle_battle();
  // The selection of "event_character_select": 0 heroine, 1 pet, 2 monster.
  bool select(int in_type, int in_index);
  static bool is_battle_ing() { return is_battle_ing_; }

  const std::shared_ptr<ingame_abstract::scene::character_scene>& character_scene() const { return character_scene_; }
  const std::shared_ptr<controller::character_controller>& character_controller() const {
    return character_controller_;
  }
  const std::shared_ptr<controller::monster_controller>& monster_controller() const { return monster_controller_; }
  const std::shared_ptr<ui::util::gpu::text_button>& btn_battle() const { return btn_battle_; }
  const std::shared_ptr<platform::display_object_container>& effect_scene() const { return effect_scene_; }

 protected:
  stage_test();
  void init() override;

 private:
  void load_picture(const char* in_path, bool in_is_field);
  void on_picture(const std::shared_ptr<platform::texture>& in_texture, bool in_is_field);
  void check_game_atlas();
  void init_contents();
  void add_event();
  void listen_panel(controller::controller_abstract& in_panel, bool in_is_enemy);
  void on_frame();
  void battle_start();
  void battle_stop();
  void place_hero();
  void place_pet();
  void place_monster();
  void clear_game_objs(obj::team::team_abstract* in_team);
  void on_make_effect(const platform::common_event& in_event);

  static inline bool is_battle_ing_ = false;

  std::shared_ptr<platform::display_object_container> gpu_root_;
  std::unique_ptr<obj::effect::ui::effect_group> effect_;
  std::shared_ptr<ingame_abstract::scene::character_scene> character_scene_;
  std::shared_ptr<ui::util::gpu::text_button> btn_battle_;
  std::shared_ptr<controller::monster_controller> monster_controller_;
  std::shared_ptr<controller::character_controller> character_controller_;
  std::shared_ptr<platform::display_object_container> effect_scene_;
  std::shared_ptr<ui::util::gpu::shake> shake_;
  common_lib::file_loader::img_callback on_picture_;
  common_lib::file_loader::fail_callback on_picture_fail_;
  platform::listener_handle atlas_listener_;
  std::vector<platform::listener_handle> listeners_;
  bool did_add_event_ = false;
};

}  // namespace vesk::stages::test
