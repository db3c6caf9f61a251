#pragma once
// Set-up of the battle-rule tests: the two sides of the unit tests, a fighter that can
// revive, carry a skill and be set to manual skill use, a battle stage without contents
// (only its controller) and helpers that put units of either side on the field.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "logic/battle/battle_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit_list.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"
#include "support/skill_tables.h"

namespace battle_rules_test {

// A fighter with a skill, automatic or manual skill use and a plain revival (full
// hp ratio, shown again, walking).
class rules_unit : public battle_units_test::fixture_unit {
 public:
  using fixture_unit::fixture_unit;
  bool is_skill_auto() const override { return is_skill_auto_; }
  void set_skill_auto(bool in_v) { is_skill_auto_ = in_v; }
  bool revival(double in_hp_ratio, bool in_is_show_notice) override {
    (void)in_is_show_notice;
    if (hp() > 0 || !revival_hp(in_hp_ratio)) return false;
    show();
    set_move();
    return true;
  }

 private:
  bool is_skill_auto_ = true;
};

// The base controller with the revival switch of the kinds.
class rules_controller : public vesk::stages::ingame_abstract::controller_abstract {
 public:
  explicit rules_controller(vesk::stages::ingame_abstract::stage_ingame_abstract* in_stage)
      : controller_abstract(in_stage) {
    init();
  }
  bool is_revival_enable_state() const override { return revival_enable_; }
  bool revival_enable_ = true;
};

// A battle stage that never loads: it holds only its controller.
class bare_rules_stage : public vesk::stages::ingame_abstract::stage_ingame_abstract {
 public:
  bare_rules_stage() : stage_ingame_abstract("bare_rules_stage") {}
  rules_controller* make_controller() {
    auto c = std::make_shared<rules_controller>(this);
    auto* raw = c.get();
    set_controller(std::move(c));
    return raw;
  }
};

// A walking unit of in_list's side on the field (announced, so it stands in its side's
// vectors). A unit given a skill aims it at its whole side, as the table's revival
// casters do, so an automatic cast finds a target while anyone of its side lives.
inline std::shared_ptr<rules_unit> put_unit(vesk::obj::unit::unit_list& in_list, int in_type, int in_index,
                                            int in_skill = -1, double in_x = 600,
                                            battle_units_test::sheet in_sheet = {}) {
  auto u = vesk::platform::make_node<rules_unit>(in_type, -1, in_index, in_list.team(), in_sheet);
  u->start(in_x, 475);
  if (in_skill >= 0) {
    u->data()->set_skill_index(in_skill);
    u->data()->set_skill_target_type(::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL);
  }
  in_list.add_made_unit(u, true);
  u->set_move();
  return u;
}

using vesk::test::clear_skill_tables;
using vesk::test::load_skill_tables;

// Kills the unit at once (dead state: dead stack, "unit_remove", "unit_dead").
inline void kill_unit(const std::shared_ptr<rules_unit>& in_unit) {
  in_unit->sub_hp(in_unit->hp() + 1);
  in_unit->dead(true);
}

class battle_rules_fixture : public battle_units_test::unit_battle_fixture {
 public:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    // Every skill is an active skill that may be used.
    vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int) -> std::optional<int> { return 0; };
    load_skill_tables();
    stage_ = vesk::platform::make_node<bare_rules_stage>();
    controller_ = stage_->make_controller();
  }
  void TearDown() override {
    controller_ = nullptr;
    stage_.reset();
    clear_skill_tables();
    unit_battle_fixture::TearDown();
  }

  std::shared_ptr<rules_unit> put(vesk::obj::unit::unit_list& in_list, int in_type, int in_index, int in_skill = -1,
                                  double in_x = 600, battle_units_test::sheet in_sheet = {}) {
    return put_unit(in_list, in_type, in_index, in_skill, in_x, in_sheet);
  }
  static void kill(const std::shared_ptr<rules_unit>& in_unit) { kill_unit(in_unit); }

  std::shared_ptr<bare_rules_stage> stage_;
  rules_controller* controller_ = nullptr;
};

}  // namespace battle_rules_test
