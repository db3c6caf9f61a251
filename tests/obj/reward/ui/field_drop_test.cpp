// Field drops on the fake clock: arcs and falls land, coins and star stones collect
// themselves once, other drops wait for a tap, coins go back to the pool for reuse.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/obj/deco_reward_box.h"
#include "obj/reward/ui/item/reward_abstract.h"
#include "obj/reward/ui/item/reward_box.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/reward/ui/reward_pool.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_object.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "support/harness.h"
#include "ui/popup/gpu/popup_manager.h"

using vesk::obj::reward::ui::reward_list;
using vesk::obj::reward::ui::item::reward_abstract;
namespace vp = vesk::platform;

namespace {

// The tests drive one reward_list by calling run and then read its drops, the pool behind it and
// the counts of two game_manager events. Drops are held as shared pointers, so a test can still
// ask about one that has left the layer.
class field_drops : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = vp::install_fake_clock();
    vesk::test::reset_all();
    vesk::test::start_clocks();
    vesk::logic::game::save_data::getInstance().clear();  // game speed 1
    // A fixed seed makes random draws repeat from run to run.
    vp::seed_random(3);
    layer_ = vp::make_node<reward_list>();
    listen("stat_gold_shake");
    listen("stat_star_stone_shake");
  }
  // The listeners capture this fixture, while game_manager is a singleton that outlives it, so
  // their handles are dropped here.
  void TearDown() override {
    layer_ = vp::dispose(layer_);
    hub_ids_.clear();
    // The take notices opened toasts: their windows go with the process reset.
    vesk::test::reset_all();
  }
  void listen(const std::string& in_name) {
    hub_ids_.push_back(vp::listen(vesk::logic::game::game_manager::getInstance(), in_name,
                                  [this, in_name](const vp::common_event&) { ++hub_[in_name]; }));
  }
  void run(double in_ms) { vesk::test::run_for(nullptr, in_ms, 10); }
  std::shared_ptr<vp::fake_clock> clock_;
  std::shared_ptr<reward_list> layer_;
  // Events heard, by name. Reading a name that never fired inserts 0, which is what lets a test
  // expect 0 before the first event.
  std::map<std::string, int> hub_;
  std::vector<vp::listener_handle> hub_ids_;
};

}  // namespace

TEST_F(field_drops, coins_arc_land_collect_once_and_are_reused) {
  // As used here: type, index, value, start x and y, end x and y, straight fall or not, and delay
  // in seconds. This coin of value 10 starts at y 300 and lands at y 400.
  ASSERT_TRUE(layer_->make(2, 0, 10, 500, 300, 500, 400, false, 0));
  ASSERT_EQ(layer_->data().size(), 1u);
  auto coin = layer_->data()[0];
  EXPECT_TRUE(coin->is_tweening());
  run(800);  // the arc takes under 0.7 s
  EXPECT_FALSE(coin->is_tweening());
  EXPECT_DOUBLE_EQ(coin->y(), 400);
  EXPECT_EQ(hub_["stat_gold_shake"], 0);
  // The clock now stands at 1800 ms: landing came before 700 and the wait adds 1000, so the pickup
  // has begun by 1700 at the latest.
  run(1000);  // collects itself 1 s after landing
  EXPECT_TRUE(coin->is_hiding());
  EXPECT_FALSE(coin->touch_reward(0));  // one pickup only
  // Time for the pickup flight to end. The refused second touch must not add a shake, so the count
  // stays 1.
  run(600);
  EXPECT_EQ(hub_["stat_gold_shake"], 1);
  EXPECT_TRUE(layer_->data().empty());
  EXPECT_EQ(layer_->pool()->size(), 1u);
  EXPECT_FALSE(coin->visible());
  // The idle coin is reused with its new value.
  ASSERT_TRUE(layer_->make(2, 0, 25, 100, 100, 100, 100, false, 0));
  // This compares pointers: the layer hands back the same object, and it must have shed its hiding
  // state and old value.
  EXPECT_EQ(layer_->data()[0], coin);
  EXPECT_EQ(coin->value(), 25);
  EXPECT_FALSE(coin->is_hiding());
  EXPECT_EQ(layer_->pool()->size(), 0u);
}

TEST_F(field_drops, other_drops_wait_for_a_tap_and_go_away) {
  ASSERT_TRUE(layer_->make(8, 3, 1, 200, 100, 200, 300, true, 0.2));  // a straight fall after 0.2 s
  ASSERT_TRUE(layer_->make(1, 0, 1, 250, 100, 250, 100, false, 0));   // fades in where it is
  auto material = layer_->data()[0];
  auto stone = layer_->data()[1];
  // Exactly the delay has passed, so the drop still stands at its start. The next 400 ms cover the
  // whole fall.
  run(200);
  EXPECT_DOUBLE_EQ(material->y(), 100);
  run(400);
  EXPECT_DOUBLE_EQ(material->y(), 300);
  run(3000);
  EXPECT_EQ(hub_["stat_star_stone_shake"], 1);  // the star stone collected itself
  ASSERT_EQ(layer_->data().size(), 1u);         // the material waits
  EXPECT_FALSE(material->is_hiding());
  ASSERT_TRUE(material->touch_reward(0));
  run(1100);
  EXPECT_TRUE(layer_->data().empty());
  EXPECT_TRUE(material->is_disposed());
  EXPECT_EQ(layer_->pool()->size(), 0u);  // only coins are kept

  // Drift and collect-all.
  layer_->make(4, 0, 5, 10, 10, 10, 10, false, 0);
  layer_->make(2, 0, 5, 20, 10, 20, 10, false, 0);
  // Both drops were made with equal start and end points, so they drift at once: the first goes
  // from x 10 to 5.
  ASSERT_TRUE(layer_->move(-5));
  EXPECT_DOUBLE_EQ(layer_->data()[0]->x(), 5);
  // Collecting everything empties the layer at once. With no drop left, both reset and move answer
  // false.
  ASSERT_TRUE(layer_->reset());
  EXPECT_TRUE(layer_->data().empty());
  EXPECT_FALSE(layer_->reset());
  EXPECT_FALSE(layer_->move(1));
}

TEST_F(field_drops, only_drops_out_of_flight_drift_with_the_field) {
  ASSERT_TRUE(layer_->make(4, 0, 5, 300, 100, 300, 200, false, 0));  // an arc
  ASSERT_TRUE(layer_->make(4, 0, 5, 400, 100, 400, 100, false, 0));  // a fade-in where it stands
  auto arc = layer_->data()[0];
  auto faded = layer_->data()[1];
  run(100);
  // The position is read in mid-flight, so the check holds whatever path the arc takes.
  const double mid_arc = arc->x();
  ASSERT_TRUE(layer_->move(-50));
  EXPECT_DOUBLE_EQ(arc->x(), mid_arc) << "a drop in its arc keeps to its path";
  EXPECT_DOUBLE_EQ(faded->x(), 350) << "a fade-in is no flight";
  run(800);
  ASSERT_FALSE(arc->is_tweening());
  const double landed = arc->x();
  ASSERT_TRUE(layer_->move(-50));
  EXPECT_DOUBLE_EQ(arc->x(), landed - 50) << "a landed drop follows the field";
  // Type 4 does not collect itself, so 900 ms after its making the drop is still there to be
  // tapped.
  ASSERT_TRUE(arc->touch_reward(0));
  run(100);
  const double rising = arc->x();
  ASSERT_TRUE(layer_->move(-50));
  EXPECT_DOUBLE_EQ(arc->x(), rising) << "nor does one on its pickup flight";
}

TEST(field_drop_events, the_manager_asks_the_stage_for_drops) {
  auto& m = vesk::obj::reward::logic::reward_manager::getInstance();
  std::vector<nlohmann::json> sent;
  // Both listeners append to one vector, so the checks below also cover the order of sending.
  auto a = vp::listen(m, m.EVENT_MAKE_REWARD, [&](const vp::common_event& e) {
    if (const auto* j = e.get<nlohmann::json>()) sent.push_back(*j);
  });
  auto b = vp::listen(m, m.EVENT_MAKE_REWARD_GOLD, [&](const vp::common_event& e) {
    if (const auto* j = e.get<nlohmann::json>()) sent.push_back(*j);
  });
  EXPECT_TRUE(m.dispatch_make_reward(8, 2, 1, 10, 20, 5, true));
  // A count of 0 is refused and sends nothing, which is why two messages arrive from three calls.
  EXPECT_FALSE(m.dispatch_make_reward_gold(10, 20, 0, 3));
  EXPECT_TRUE(m.dispatch_make_reward_gold(10, 20, 4, 3));
  // The handlers refer to a local vector and the manager outlives this test, so the handles are
  // released here.
  a.reset();
  b.reset();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["type"], 8);
  EXPECT_EQ(sent[0]["is_ad_reward"], true);
  EXPECT_EQ(sent[1]["count"], 4);
}

TEST_F(field_drops, kinds_by_type) {
  struct row {
    int type;
    bool touchable;
    bool collects_itself;
  };
  // touchable() does not decide whether touch_reward works: types 8 and 24 answer false here, yet
  // touch_reward accepts both in this file.
  const row rows[] = {{0, true, true},   {3, true, true},    {4, true, false},    {6, true, false},  {7, true, false},
                      {8, false, false}, {24, false, false}, {999, false, false}, {5, false, false}, {12, true, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.type);
    ASSERT_TRUE(layer_->make(r.type, 0, 1, 100, 100, 100, 100, false, 0));
    auto d = layer_->data().back();
    EXPECT_EQ(d->type(), r.type);
    EXPECT_EQ(d->touchable(), r.touchable);
    run(2500);
    const bool collected = d->is_hiding() || !d->visible();  // in flight, or already recycled
    EXPECT_EQ(collected, r.collects_itself);
    // The result goes unchecked because a drop that collected itself may have left the layer
    // empty, and reset then answers false.
    layer_->reset();
  }
  // A soul stone flies to the soul stone display when collected.
  ASSERT_TRUE(layer_->make(24, 0, 3, 400, 300, 400, 300, false, 0));
  auto stone = layer_->data().back();
  run(1100);
  ASSERT_TRUE(stone->touch_reward(0));
  run(200);
  // Only the direction is checked, up and to the left of the start, 200 ms into the flight.
  EXPECT_LT(stone->x(), 400);
  EXPECT_LT(stone->y(), 300);
}

TEST_F(field_drops, a_reward_box_drop_opens_its_model_and_goes_when_the_opening_ends) {
  ASSERT_TRUE(layer_->make(7, 1, 1, 300, 200, 300, 200, false, 0));
  auto box = std::dynamic_pointer_cast<vesk::obj::reward::ui::item::reward_box>(layer_->data().back());
  ASSERT_TRUE(box);
  auto model = box->model();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->parent(), box.get());
  run(100);
  EXPECT_TRUE(model->visible());
  EXPECT_FALSE(model->is_opening());
  EXPECT_TRUE(model->is_loaded());
  // The opening plays once; when it ends the drop disappears.
  ASSERT_TRUE(model->touch());
  EXPECT_FALSE(model->touch());
  // The skeleton clock is advanced by hand beside the fake clock, a tenth of a second on each per
  // round, which gives the opening 5 s to finish.
  for (int i = 0; i < 50; ++i) {
    vp::skeleton_world_clock::getInstance().advance_time(0.1);
    run(100);
  }
  EXPECT_FALSE(box->visible());
}
