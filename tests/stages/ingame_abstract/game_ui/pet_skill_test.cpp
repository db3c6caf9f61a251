// A tap on a pet's slot in skill mode fires the pet's skill by hand: only under manual
// control, only for a ready pet, and a refused skill state waits 2 s except for the
// skills each bar spares.
#include <gtest/gtest.h>

#include <vector>

#include "character_bar_fixture.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/save_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_list.h"
#include "platform/display/image.h"
#include "stages/ingame_abstract/game_ui/character_info_item_pet.h"
#include "stages/ingame_abstract/game_ui/mode_skill.h"
#include "support/unit_fixture.h"

namespace {

using namespace character_bar_test;

// A pet unit that records its skill requests.
class probe_pet : public battle_units_test::fixture_unit {
 public:
  using fixture_unit::fixture_unit;
  bool set_skill_state(bool) override {
    ++asked;
    return accept;
  }
  bool add_skill_cooltime(double in_sec) override {
    delays.push_back(in_sec);
    return true;
  }
  bool is_skill_cooltime_ok() const override { return ready; }
  int asked = 0;
  bool accept = false;
  bool ready = true;
  std::vector<double> delays;
};

class probe_list : public vesk::obj::unit::unit_list {
 public:
  using unit_list::unit_list;
  std::shared_ptr<probe_pet> add(int in_index) {
    auto u = vesk::platform::make_node<probe_pet>(1, next_id(), in_index, 1, battle_units_test::sheet{});
    push_item(u);
    u->start(0, 475);
    return u;
  }
};

class ingame_pet_skill : public character_bar_fixture {
 public:
  void SetUp() override {
    character_bar_fixture::SetUp();
    party({3});
    list_ = std::make_shared<probe_list>(vesk::platform::make_node<vesk::platform::display_object_container>(),
                                         vesk::platform::make_node<vesk::platform::display_object_container>(), 1, 0);
    vesk::logic::battle::battle_manager::getInstance().set_my_pet_list(list_);
    unit_ = list_->add(3);
  }
  void TearDown() override {
    if (bar_) bar_->dispose();
    bar_.reset();
    vesk::logic::battle::battle_manager::getInstance().clear();
    unit_.reset();
    list_.reset();
    vesk::logic::game::save_data::getInstance().set_control_type(0);
    character_bar_fixture::TearDown();
  }
  static void give_skill(int in_skill_index) {
    vesk::obj::pet::logic::pet_manager::getInstance().get_data(3)->base_stat()->set_skill_index(in_skill_index);
  }
  // The bar in skill mode with pet 3's slot ready (the last report found its skill over).
  game_ui::character_info_item_abstract& ready_slot(bool in_dungeon) {
    if (in_dungeon) {
      set_stage(22);
      party({3});
      build<game_ui::character_info_dungeon>();
      bar_->reset();
    } else {
      build();
      send_mode(0);
    }
    auto& pet_item = slot(1);
    EXPECT_TRUE(bar_->set_remain_time(1, 3, 0, false));
    EXPECT_TRUE(pet_item.is_touch_enable());
    return pet_item;
  }

  std::shared_ptr<probe_list> list_;
  std::shared_ptr<probe_pet> unit_;
};

TEST_F(ingame_pet_skill, a_tap_asks_only_under_manual_control_and_a_refusal_waits_2_s_unless_the_bar_spares_it) {
  struct row {
    bool dungeon;
    int skill;
    int control;
    bool accept;
    int asked;
    std::vector<double> delays;
  };
  const row rows[] = {
      {false, 35, 0, false, 0, {}},                                 // automatic control
      {false, 35, 1, true, 1, {}},                                  // accepted
      {false, 35, 1, false, 1, {2}},                                // refused
      {false, 105, 1, false, 1, {}},                                // spared on the normal bar
      {false, 62, 1, false, 1, {}},  {false, 25, 1, false, 1, {}},  // revival type
      {true, 105, 1, false, 1, {2}},                                // not spared on the dungeon bar
      {true, 25, 1, false, 1, {}},   {true, 35, 0, false, 0, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << (r.dungeon ? "dungeon " : "normal ") << r.skill << " control " << r.control);
    give_skill(r.skill);
    vesk::logic::game::save_data::getInstance().set_control_type(r.control);
    unit_->asked = 0;
    unit_->delays.clear();
    unit_->accept = r.accept;
    auto& pet_item = ready_slot(r.dungeon);
    tap(*pet_item.img_bg());
    EXPECT_EQ(unit_->asked, r.asked);
    EXPECT_EQ(unit_->delays, r.delays);
    EXPECT_EQ(pet(3).level(), 10) << "skill mode levels nothing";
    bar_->dispose();
    bar_.reset();
  }
}

TEST_F(ingame_pet_skill, a_pet_whose_cooldown_runs_is_not_asked_and_a_hold_fires_once) {
  give_skill(35);
  vesk::logic::game::save_data::getInstance().set_control_type(1);
  auto& pet_item = dynamic_cast<game_ui::character_info_item_pet&>(ready_slot(false));
  unit_->ready = false;
  tap(*pet_item.img_bg());
  EXPECT_EQ(unit_->asked, 0) << "cooldown not over";
  unit_->ready = true;
  ASSERT_TRUE(bar_->set_remain_time(1, 3, 0, false));
  // Holding fires once; the skill mode has no repeat.
  press(*pet_item.img_bg());
  frames(100, 10);
  release(*pet_item.img_bg());
  EXPECT_EQ(unit_->asked, 1);
}

}  // namespace
