#pragma once
// Set-up of the unit, list, side and registry tests: the shared battle fixture plus a
// unit kind that builds its brain and runtime data by hand, and a player side on two
// plain layers.
#include <memory>
#include <nlohmann/json.hpp>

#include "hub_fixture.h"
#include "logic/battle/battle_manager.h"
#include "obj/team/my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/display/display_object_container.h"

namespace unit_list_test {

// A unit with a plain brain, 100 hp and no model.
class test_unit : public vesk::obj::unit::unit {
 public:
  int unit_type() const override { return type_; }
  void build(double in_hp = 100) {
    init();
    init_brain("unit", 0);
    add_event();
    data()->reset_hp(in_hp);
  }
  // Reset for a fight (the kinds then put the stat hp in).
  void reset_with_hp(double in_hp) {
    reset();
    data()->reset_hp(in_hp);
  }
  using unit::cooltime_end;

 protected:
  test_unit(int in_type, int in_index, int in_team, double in_live_duration = -1)
      : unit(-1, in_index, in_team, 0, -1, in_live_duration, false), type_(in_type) {}

 private:
  int type_;
};

class unit_list_fixture : public battle_units_test::unit_hub_fixture {
 public:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    vesk::logic::battle::battle_manager::getInstance().clear();
    sky_ = vesk::platform::display_object_container::create();
    ground_ = vesk::platform::display_object_container::create();
  }
  void TearDown() override {
    vesk::logic::battle::battle_manager::getInstance().clear();
    unit_hub_fixture::TearDown();
  }

  std::shared_ptr<vesk::obj::team::my_team> make_my_team() {
    return std::make_shared<vesk::obj::team::my_team>(sky_, ground_);
  }
  std::shared_ptr<test_unit> make_unit(int in_type, int in_index, int in_team, double in_live_duration = -1) {
    auto u = vesk::platform::make_node<test_unit>(in_type, in_index, in_team, in_live_duration);
    u->build();
    return u;
  }
  // A pet made for the side's pet list, on the display and announced.
  std::shared_ptr<test_unit> make_pet(vesk::obj::team::my_team& in_team, int in_index) {
    auto u = make_unit(1, in_index, 1);
    in_team.pet_list()->add_made_unit(u, true);
    return u;
  }
  static nlohmann::json json_of(const std::any& in_data) { return std::any_cast<nlohmann::json>(in_data); }

  std::shared_ptr<vesk::platform::display_object_container> sky_;
  std::shared_ptr<vesk::platform::display_object_container> ground_;
};

}  // namespace unit_list_test
