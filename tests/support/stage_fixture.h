#pragma once
// Set-up of the tests that need a built battle stage: a 1360-wide display stage with a
// battle stage whose contents are built (layers, character scene with both sides,
// reward drops) without loading anything, a brain whose battle mode a test switches,
// run data, and the controller of the battle-rule tests. The sides are the character
// scene's; units go into its lists directly.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle_rules_fixture.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "platform/display/display_stage.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/revival_time/revival_time.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "support/fake_services.h"
#include "support/hub_fixture.h"

namespace battle_rules_test {

class rules_brain : public vesk::stages::ingame_abstract::brain_abstract {
 public:
  explicit rules_brain(vesk::common_lib::state::state_owner* in_owner) : brain_abstract(in_owner) { construct(); }
  bool is_battle_mode() const override { return battle_mode_; }
  bool battle_mode_ = true;

 protected:
  bool init_game_data() override {
    set_game_data(std::make_shared<vesk::stages::ingame_abstract::game_data_abstract>());
    return true;
  }
};

// The controller of the rule tests, counting the clears and failures it is asked for.
class rules_outcome_controller : public rules_controller {
 public:
  using rules_controller::rules_controller;
  using rules_controller::set_util_tuto;
  // Like a kind's battle state, the clear leaves battle mode.
  bool set_clear() override {
    ++clears_;
    if (auto* brain = static_cast<rules_brain*>(stage()->brain_abstract())) brain->battle_mode_ = false;
    return clear_answer_;
  }
  // Like a kind, only its battle state takes the failure: asked outside it, false.
  bool set_fail() override {
    ++fail_asks_;
    auto* brain = static_cast<rules_brain*>(stage()->brain_abstract());
    if (!brain || !brain->battle_mode_) return false;
    ++fails_;
    brain->battle_mode_ = false;
    return fail_answer_;
  }
  using controller_abstract::add_event;
  using controller_abstract::onStagePass;
  using controller_abstract::set_util_reward;
  int clears_ = 0;
  int fails_ = 0;
  int fail_asks_ = 0;
  bool clear_answer_ = true;
  bool fail_answer_ = true;
};

// A character bar that records which portraits turned dead and alive again.
class rules_character_info : public vesk::stages::ingame_abstract::game_ui::character_info_abstract {
 public:
  bool set_dead(int in_unit_type, int in_unit_index) override {
    dead_.push_back({in_unit_type, in_unit_index});
    return true;
  }
  bool set_unit_revival(int in_unit_type, int in_unit_index, double) override {
    revived_.push_back({in_unit_type, in_unit_index});
    return true;
  }
  std::vector<std::pair<int, int>> dead_;
  std::vector<std::pair<int, int>> revived_;
};

// The heroine's revival countdown, recording the times it is set to.
class rules_revival_time : public vesk::stages::ingame_abstract::game_ui::revival_time::revival_time {
 public:
  bool set_time(int in_seconds) override {
    times_.push_back(in_seconds);
    return true;
  }
  std::vector<double> times_;
};

class rules_stage : public vesk::stages::ingame_abstract::stage_ingame_abstract {
 public:
  rules_stage() : stage_ingame_abstract("rules_stage") {}
  bool build() { return init_contents(); }
  rules_brain* brain() const { return static_cast<rules_brain*>(brain_abstract()); }
  rules_outcome_controller* outcome_controller() const { return static_cast<rules_outcome_controller*>(controller()); }
  vesk::stages::ingame_abstract::game_ui::character_info_abstract* character_info() const override {
    return bar_.get();
  }
  vesk::stages::ingame_abstract::game_ui::revival_time::revival_time* revival_time() const override {
    return countdown_.get();
  }

  std::shared_ptr<rules_character_info> bar_ = vesk::platform::make_node<rules_character_info>();
  std::shared_ptr<rules_revival_time> countdown_ = vesk::platform::make_node<rules_revival_time>();

 protected:
  bool init_brain() override {
    set_brain(std::make_shared<rules_brain>(this));
    return true;
  }
  bool init_controller() override {
    set_controller(std::make_shared<rules_outcome_controller>(this));
    return true;
  }
};

class rules_stage_fixture : public battle_units_test::unit_hub_fixture {
 public:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    using namespace vesk;
    logic::battle::battle_manager::getInstance().clear();
    obj::team::util::util_my_team::getInstance().reinit();
    obj::team::util::util_enemy_team::getInstance().reinit();
    vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int) -> std::optional<int> { return 0; };
    load_skill_tables();
    root_ = platform::display_stage::create(1360, 768);
    stage_ = make_stage();
    root_->add_child(stage_);
    ASSERT_TRUE(stage_->build());
    ASSERT_TRUE(stage_->character_scene() && stage_->character_scene()->is_built());
  }
  void TearDown() override {
    if (stage_) stage_->dispose();
    stage_.reset();
    root_.reset();
    vesk::logic::battle::battle_manager::getInstance().clear();
    vesk::platform::display_object::collect_disposed();
    clear_skill_tables();
    unit_hub_fixture::TearDown();
  }

  // A test may build a kind of its own on the same set-up.
  virtual std::shared_ptr<rules_stage> make_stage() { return vesk::platform::make_node<rules_stage>(); }

  vesk::obj::team::my_team& my() { return *stage_->character_scene()->my_team(); }
  vesk::obj::team::enemy_team& enemy() { return *stage_->character_scene()->enemy_team(); }
  vesk::stages::ingame_abstract::game_data_abstract& data() { return *stage_->game_data_abstract(); }
  rules_outcome_controller& controller() { return *stage_->outcome_controller(); }

  std::shared_ptr<rules_unit> put(vesk::obj::unit::unit_list& in_list, int in_type, int in_index, int in_skill = -1,
                                  double in_x = 600) {
    return put_unit(in_list, in_type, in_index, in_skill, in_x);
  }
  static void kill(const std::shared_ptr<rules_unit>& in_unit) { kill_unit(in_unit); }

  std::shared_ptr<vesk::platform::display_stage> root_;
  std::shared_ptr<rules_stage> stage_;
};

}  // namespace battle_rules_test
