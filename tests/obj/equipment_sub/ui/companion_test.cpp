// Weapon companions: the list refuses doubles and unknown rows, the firing cycle
// (cooldown, attack, volley, after-attack, cooldown) on the placeholder model, the
// volley's shots, a cooldown ending before the model has loaded, a dead owner's
// cooldowns standing still, and the description line.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_target_service.h"
#include "obj/bullet_fixture.h"
#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/logic/data/local_data.h"
#include "obj/equipment_sub/ui/equipment_sub_item.h"
#include "obj/equipment_sub/ui/equipment_sub_list.h"
#include "obj/equipment_sub/ui/equipment_sub_model.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/info/hero_equipment_info.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/ui/ui_scene.h"
#include "support/fakes/equipment_fake.h"

using namespace bullet_test;
using battle_units_test::fixture_unit;
namespace es = vesk::obj::equipment_sub;

namespace {

// The skill-target choice, answering one unit.
class one_target : public vesk::logic::services::null_skill_target_service {
 public:
  // Held weakly, because the service sits in the global registry and must not keep the unit alive
  // beyond its test.
  explicit one_target(std::weak_ptr<vesk::obj::unit::unit> in_u) : u_(std::move(in_u)) {}
  std::vector<unit_ptr> find_target(int, vesk::obj::unit::unit*, int, int, int, int, bool) override {
    // Ignores every search argument, so range and side play no part in these tests. Once the unit
    // is gone the answer is an empty list.
    if (auto u = u_.lock()) return {u};
    return {};
  }

 private:
  std::weak_ptr<vesk::obj::unit::unit> u_;
};

// Owned items by side (1 the player's, 2 the opponent's copies): inventory index ->
// equipment index; equipment 44 names companion 3 and 45 companion 1.
class companion_items : public test_support::equipment_fake {
 public:
  // The key is (side, inventory index). Slot 4 differs on purpose: side 1 has equipment 44 there
  // and side 2 has 45, so a lookup on the wrong side yields the wrong companion.
  std::map<std::pair<int, int>, int> items = {{{1, 4}, 44}, {{1, 5}, 45}, {{2, 4}, 45}};
  // The parameters come as index, then side, the reverse of the key's order. A slot not in the
  // map, such as 9, gives no item.
  std::optional<owned_item> get_owned_item(int32_t in_index, int32_t in_team) override {
    const auto it = items.find({in_team, in_index});
    if (it == items.end()) return std::nullopt;
    owned_item out;
    out.inventory_index = in_index;
    out.equipment_index = it->second;
    return out;
  }
  int32_t get_equipment_sub_index(int32_t in_equipment_index) override {
    return in_equipment_index == 44 ? 3 : in_equipment_index == 45 ? 1 : -1;
  }
};

// Fixture with an owner, a_, and one target, b_, that the replaced target service always offers.
// Companions are added to the owner's list, a reset starts their cooldowns, and frames() moves
// those and the clock together. Shots are judged from the bullet manager's make event, logged with
// the clock time, so the tests check when a shot is requested and with which data, not whether it
// hits.
class companion_test : public bullet_fixture {
 protected:
  void SetUp() override {
    bullet_fixture::SetUp();
    a_ = loose(0, 1, 1, {.hp = 1000, .attack = 100}, 200);
    // The huge hp keeps the target alive through all the volleys, so the shots never run out of a
    // target.
    b_ = loose(2, 2, 2, {.hp = 1e9}, 900);
    // Installed after b_ is made, since the service is built around that unit.
    vesk::logic::services::registry::install<vesk::logic::services::skill_target_service>(
        std::make_shared<one_target>(b_));
    shots_ =
        vesk::platform::listen(vb::logic::bullet_manager::getInstance(), vb::logic::bullet_manager::EVENT_MAKE_BULLET,
                               [this](const vesk::platform::common_event& in_e) {
                                 // The payload is fetched by type, and an event carrying anything
                                 // else is left out of the log.
                                 if (const auto* d = in_e.get<vb::logic::data::bullet_obj_ptr>())
                                   shot_log_.push_back({*d, clock_->now_ms()});
                               });
  }
  void TearDown() override {
    // Removes the equipment fake for every test, including those that never installed one, so it
    // cannot leak into the next.
    test_support::install_equipment_fake(nullptr);
    // The listener captures this fixture, so it is dropped before the base fixture is torn down.
    shots_.reset();
    bullet_fixture::TearDown();
  }
  es::ui::equipment_sub_list& subs() { return *es::ui::equipment_sub_list::of(*a_); }
  // Battle frames of the companions (the owner's cooldown step) and the clocks.
  void frames(double in_seconds) {
    // Steps the list directly instead of going through the owner, so the owner's state cannot hold
    // the companions back here. The cooldown moves before the clock in each frame, and the margin
    // keeps rounding from adding a frame.
    for (double t = 0; t < in_seconds - 1e-9; t += FRAME) {
      subs().update_cooltime(FRAME);
      step();
    }
  }
  std::shared_ptr<fixture_unit> a_, b_;
  vesk::platform::listener_handle shots_;
  std::vector<hit> shot_log_;
};

}  // namespace

TEST_F(companion_test, the_list_takes_each_known_companion_once) {
  ASSERT_TRUE(es::ui::equipment_sub_list::of(*a_));
  EXPECT_FALSE(subs().is_exist());
  EXPECT_FALSE(subs().add_item_using_index(-1));
  EXPECT_FALSE(subs().add_item_using_index(5)) << "INDEX_MARTIN_BALL_BOSS has no row";
  EXPECT_TRUE(subs().add_item_using_index(1));
  EXPECT_FALSE(subs().add_item_using_index(1)) << "already there";
  EXPECT_TRUE(subs().add_item_using_index(3));
  EXPECT_EQ(subs().items().size(), 2u);
  EXPECT_FALSE(subs().add_item(0)) << "no equipment record names a companion yet";
  const auto& model = subs().items()[0]->model();
  EXPECT_FLOAT_EQ(model->x(), -9);
  EXPECT_FLOAT_EQ(model->y(), -(18 + 41));
  // A brace left in the description would mean that a placeholder was not filled in.
  EXPECT_EQ(es::logic::data::local_data::getInstance().get_data(1)->str().find("{"), std::string::npos);
  EXPECT_TRUE(subs().reset());
  EXPECT_FALSE(subs().is_exist());
}

TEST_F(companion_test, the_worn_items_of_the_units_side_bring_their_companions) {
  test_support::install_equipment_fake(std::make_shared<companion_items>());
  vesk::obj::unit::info::hero_equipment_info worn;
  // The keys are the worn places and the values are inventory indices. For side 1, slot 4 leads to
  // equipment 44 and companion 3, slot 5 to 45 and companion 1, and slot 9 is not owned.
  const nlohmann::json both{{"0", 4}, {"3", 5}, {"4", 9}};
  ASSERT_TRUE(worn.load(&both));
  ASSERT_TRUE(a_->refresh_equipment_sub(&worn));
  ASSERT_EQ(subs().items().size(), 2u) << "an unknown item adds nothing";
  EXPECT_EQ(subs().items()[0]->index(), 3);
  EXPECT_EQ(subs().items()[1]->index(), 1);
  const nlohmann::json sword{{"0", 4}};
  ASSERT_TRUE(worn.load(&sword));
  ASSERT_TRUE(a_->refresh_equipment_sub(&worn));
  ASSERT_EQ(subs().items().size(), 1u) << "the list is emptied first";
  EXPECT_EQ(subs().items()[0]->index(), 3);
  ASSERT_TRUE(es::ui::equipment_sub_list::of(*b_));
  // The same worn data on a side 2 unit: slot 4 is now equipment 45, hence companion 1.
  ASSERT_TRUE(b_->refresh_equipment_sub(&worn));
  ASSERT_EQ(es::ui::equipment_sub_list::of(*b_)->items().size(), 1u);
  EXPECT_EQ(es::ui::equipment_sub_list::of(*b_)->items()[0]->index(), 1) << "the opponent's own copy of slot 4";
  EXPECT_FALSE(a_->refresh_equipment_sub(nullptr));
}

TEST_F(companion_test, the_fire_companion_fires_every_cooldown_plus_its_two_animations) {
  ASSERT_TRUE(subs().add_item_using_index(1));
  // Adding a companion does not start its cooldown; the owner's reset does.
  frames(0.5);
  EXPECT_TRUE(shot_log_.empty()) << "no cooldown before the owner's reset";
  const double t0 = clock_->now_ms();
  ASSERT_TRUE(a_->reset());
  // Shots are due at about 2 s and 5 s. The third would come at about 8 s, so 7.5 s holds exactly
  // two.
  frames(7.5);
  ASSERT_EQ(shot_log_.size(), 2u);
  // 1 s cooldown, then the 1 s placeholder attack; the next after the 1 s after-attack.
  EXPECT_NEAR(shot_log_[0].at_ms - t0, 2000 + FRAME * 1000, 60);
  EXPECT_NEAR(shot_log_[1].at_ms - shot_log_[0].at_ms, 3000, 60);
  const auto& d = *shot_log_[0].data;
  EXPECT_EQ(d.bullet_type(), 3);
  // The data stores what is added to a full hit, so a multiplier of 0.4 becomes 0.4 - 1 = -0.6.
  // The attack itself stays at the owner's 100.
  EXPECT_DOUBLE_EQ(d.damage_add_ratio(), -0.6) << "the multiplier 0.4";
  EXPECT_DOUBLE_EQ(d.critical_ratio(), 0);
  EXPECT_TRUE(d.is_sub_attack());
  EXPECT_TRUE(d.is_main_target());
  EXPECT_EQ(d.target(), b_);
  EXPECT_DOUBLE_EQ(d.attack(), 100);
}

TEST_F(companion_test, the_sword_fires_two_shots_a_frame_and_a_twentieth_apart) {
  ASSERT_TRUE(subs().add_item_using_index(3));
  ASSERT_TRUE(a_->reset());
  // The volley is due at 2.2 + 1 = 3.2 s. The next would follow after the after-attack, another
  // cooldown and another attack, at about 7.4 s, so both shots belong to one volley.
  frames(4.6);  // 2.2 s cooldown, 1 s attack
  ASSERT_EQ(shot_log_.size(), 2u);
  // Dispatched one frame apart (the frames here run the timers at frame steps).
  EXPECT_GT(shot_log_[1].at_ms, shot_log_[0].at_ms);
  EXPECT_LE(shot_log_[1].at_ms - shot_log_[0].at_ms, 2000.0 / 60 + 1);
  // The delay carried in the data is separate from the moment of dispatch: the shots are
  // dispatched about a frame apart, but the second asks for a further 0.05 s.
  EXPECT_DOUBLE_EQ(shot_log_[0].data->delay(), 0);
  EXPECT_DOUBLE_EQ(shot_log_[1].data->delay(), 0.05);
  EXPECT_EQ(shot_log_[1].data->bullet_type(), 30);
  EXPECT_DOUBLE_EQ(shot_log_[1].data->start_pos_offset_x(), 129 - 20);
}

TEST_F(companion_test, a_cooldown_that_ends_while_the_model_loads_plays_the_attack_once_loaded) {
  ASSERT_TRUE(subs().add_item_using_index(1));
  subs().reset_cooltime();
  // One step covers the whole 1 s cooldown while the clock stands still, so the model gets no
  // frame in which to load.
  subs().update_cooltime(1.0);  // the cooldown ends before the model's file is in
  ASSERT_FALSE(subs().items()[0]->model()->is_loaded());
  // Leaves 0.3 s for loading on top of the 1 s attack. A second shot would need three more
  // seconds, so exactly one is expected.
  frames(1.3);
  EXPECT_EQ(shot_log_.size(), 1u) << "the held attack played after loading";
}

TEST_F(companion_test, a_dead_owners_companions_stand_still) {
  ASSERT_TRUE(subs().add_item_using_index(1));
  ASSERT_TRUE(a_->reset());
  a_->dead(true);
  ASSERT_TRUE(a_->is_dead());
  // Driven through the owner's own update, since frames() would step the list directly and pass by
  // the check for a dead owner. 300 frames are about 5 s, and a living owner's companion would
  // have fired after 2 s.
  for (int i = 0; i < 300; ++i) {
    a_->update(FRAME, true);
    step();
  }
  EXPECT_TRUE(shot_log_.empty());
  // The cooldown is still pending: it has neither run out nor been cleared by the death.
  EXPECT_TRUE(subs().items()[0]->is_cooltime_ing());
}

// The companions run on the owner's cooldown step: a state's update_cooltime advances them
// (a frame that holds the cooltimes does not), and they stand below the overhead display,
// so the hp gauge and the buff marks draw over them.
TEST_F(companion_test, the_companions_tick_in_the_owners_cooltime_step_below_its_gauge) {
  ASSERT_TRUE(subs().add_item_using_index(1));
  ASSERT_TRUE(a_->ui());
  // Children with a lower index are drawn first, so the gauge covers the companions.
  EXPECT_LT(a_->get_child_index(&subs()), a_->get_child_index(a_->ui()));
  ASSERT_TRUE(a_->reset());
  auto* data = a_->brain()->data();
  ASSERT_NE(data, nullptr);
  // The flag sits in the brain's data, and the owner's update_cooltime obeys it for the companions
  // as well.
  data->set_need_update_cooltime(false);
  for (int i = 0; i < 150; ++i) {
    a_->update_cooltime(FRAME);
    step();
  }
  EXPECT_TRUE(shot_log_.empty()) << "held cooltimes hold the companions too";
  data->set_need_update_cooltime(true);
  for (int i = 0; i < 150; ++i) {
    a_->update_cooltime(FRAME);
    step();
  }
  EXPECT_EQ(shot_log_.size(), 1u) << "1 s cooldown and the 1 s attack in 2.5 s";
}
