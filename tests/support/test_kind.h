#pragma once
// The test stage kind: the least dungeon kind built from the battle stage bases, so that
// the framework runs a whole battle headless. Eleven enemies in two acts (5 then 6),
// 10 gold a kill, scenery from the shared lists (background, decoration, field, fog,
// rain). States: 0 idle, 1 battle, 2 make monster, 3 bridge, 4 intro, 5 stage clear.
// The intro puts the heroine on the field; the clear pays, saves and leaves.
#include <functional>
#include <memory>
#include <vector>

#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract {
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
}  // namespace vesk::stages::ingame_abstract

namespace stage_kind_test {

namespace ia = vesk::stages::ingame_abstract;

enum state_type { IDLE = 0, BATTLE = 1, MAKE_MONSTER = 2, BRIDGE = 3, INTRO = 4, CLEAR = 5, STATE_COUNT = 6 };

constexpr int ENEMY_COUNT = 11;
constexpr double GOLD_PER_KILL = 10;

// What a run of the kind did, for the test to read after the stage is gone.
struct kind_log {
  std::vector<std::string> steps;  // "start", "clear act N", "save", "change_stage"
  int clears = 0;
  double battle_time = 0;  // battle seconds the battle state received
  double speed_at_last_kill = 0;
  bool saw_slow_motion = false;
  int bgm_calls = 0;                  // music requests the controller heard
  int brains = 0;                     // brains made (one per entry)
  std::function<void()> on_hero;      // the intro asks the test to put the heroine on the field
  std::function<void()> on_contents;  // the contents are built, the scenery lists exist
};
kind_log& log();

class test_game_data : public ia::game_data_abstract {
 public:
  bool reset() override;
};

class test_brain : public ia::brain_abstract {
 public:
  explicit test_brain(vesk::common_lib::state::state_owner* in_owner) : brain_abstract(in_owner) { ++log().brains; }
  bool is_battle_mode() const override { return current_state_type() == BATTLE; }
  bool is_idle_mode() const override { return current_state_type() == IDLE; }
  bool set_start_game_state() override { return change_state(INTRO); }
  bool set_battle_state() override { return change_state(BATTLE); }
  bool set_idle_state() override { return change_state(IDLE); }
  bool set_make_monster_state() override { return change_state(MAKE_MONSTER); }
  std::shared_ptr<ia::state::state_bridge> get_bridge_state() const override;

 protected:
  bool init_state() override { return register_states(STATE_COUNT); }
  bool init_game_data() override;
  state_ptr make_state(int in_type) override;
};

class test_controller : public ia::controller_abstract {
 public:
  explicit test_controller(ia::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
  bool process_after_all_reserved_unit_loaded() override;
  bool set_clear() override;
  void onPlayBgm() override;
};

class test_stage : public ia::stage_ingame_abstract {
 public:
  test_stage() : stage_ingame_abstract("test_stage") {}
  static std::shared_ptr<test_stage> create() { return vesk::platform::make_node<test_stage>(); }

  // The kind's frame work: UI scene, both sides, bullets, background, effect, land.
  bool update_game(double in_elapsed, bool in_need_update_cooltime);
  bool update_bg(double in_elapsed) override;
  bool update_bg_effect(double in_elapsed) override;
  ia::bg::bg_list_abstract* bg() const override { return bg_.get(); }
  ia::bg_deco::bg_deco_list_abstract* bg_deco() const override { return bg_deco_.get(); }
  ia::bg_effect::bg_effect_list_abstract* bg_effect() const override { return bg_effect_.get(); }
  ia::field::field_list_abstract* field() const override { return field_.get(); }
  bool reset() override;
  void dispose() override;

 protected:
  void init() override;
  bool init_brain() override;
  bool init_controller() override;
  bool init_contents() override;
  bool check_complete_load() override;
  bool reset_rect_pos() override;

 private:
  std::shared_ptr<ia::bg::bg_list_abstract> bg_;
  std::shared_ptr<ia::bg_deco::bg_deco_list_abstract> bg_deco_;
  std::shared_ptr<ia::bg_effect::bg_effect_list_abstract> bg_effect_;
  std::shared_ptr<ia::field::field_list_abstract> field_;
};

}  // namespace stage_kind_test
