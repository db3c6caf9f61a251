// The cooltime set: unique and forced adds, per-type counts, whole-second ticks, end
// events and what handlers may do to the set in the middle of a pass.
#include "obj/unit/cooltime/cooltime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "obj/unit/cooltime/cooltime_enum.h"

namespace {

using vesk::obj::unit::cooltime::cooltime;
using vesk::obj::unit::cooltime::cooltime_enum;
using vesk::platform::common_event;

// Copies the event data of both kinds, so a test can look at it after the pass. The handlers
// capture this, so a recorder must stay where it was built: a copy's handlers would still write to
// the first one.
struct recorder {
  explicit recorder(cooltime& in_set) {
    handles.push_back(vesk::platform::listen(in_set, cooltime::EVENT_COOLTIME_END, [this](const common_event& in_e) {
      ends.push_back(*in_e.get<cooltime::event_data>());
    }));
    handles.push_back(vesk::platform::listen(
        in_set, cooltime::EVENT_COOLTIME_1SEC_PASSED,
        [this](const common_event& in_e) { ticks.push_back(*in_e.get<cooltime::event_data>()); }));
  }
  std::vector<cooltime::event_data> ends;
  std::vector<cooltime::event_data> ticks;
  std::vector<vesk::platform::listener_handle> handles;
};

TEST(unit_cooltime, unique_add_lengthens_only_when_longer_and_keeps_its_id) {
  auto set = std::make_shared<cooltime>();
  // The flags after the duration act in these tests as buff, unique, whole-second ticks and forced
  // restart.
  const int id = set->add_item(cooltime_enum::TYPE_BUFF_STUN, 3, true, true, false, false);
  set->update(0.5);
  // 2.5 s are left, so an add of 2 changes nothing, while the later 5 replaces the rest. Either
  // way the caller gets the running item's id.
  EXPECT_EQ(set->add_item(cooltime_enum::TYPE_BUFF_STUN, 2, true, true, false, false), id);
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_BUFF_STUN), 2.5);
  EXPECT_EQ(set->add_item(cooltime_enum::TYPE_BUFF_STUN, 5, true, true, false, false), id);
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_BUFF_STUN), 5);
  EXPECT_EQ(set->item_count(), 1);
  // Forced: always restarted, also with a shorter duration.
  const int attack = set->add_item(cooltime_enum::TYPE_ATTACK, 1.1, false, true, false, true);
  EXPECT_EQ(set->add_item(cooltime_enum::TYPE_ATTACK, 0.2, false, true, false, true), attack);
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_ATTACK), 0.2);
}

TEST(unit_cooltime, non_unique_adds_run_side_by_side_and_count_per_type) {
  auto set = std::make_shared<cooltime>();
  recorder rec(*set);
  set->add_item(cooltime_enum::TYPE_BUFF_ATTACK_UP, 1, true, false, false, false);
  set->update(0.5);
  set->add_item(cooltime_enum::TYPE_BUFF_ATTACK_UP, 1, true, false, false, false);
  // With several items of one type the reading is the first one's: 0.5 here, while the younger
  // still has 1.
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_BUFF_ATTACK_UP), 0.5);  // the older one
  // The first item ends 0.1 past its time and the second has 0.4 left, so the type still exists.
  // It is gone only when its last item ends.
  set->update(0.6);
  ASSERT_EQ(rec.ends.size(), 1u);
  EXPECT_EQ(rec.ends[0].id, 0);
  EXPECT_TRUE(set->is_exist(cooltime_enum::TYPE_BUFF_ATTACK_UP));
  set->update(0.5);
  EXPECT_FALSE(set->is_exist(cooltime_enum::TYPE_BUFF_ATTACK_UP));
  EXPECT_EQ(rec.ends.size(), 2u);
  EXPECT_EQ(set->remain_time(cooltime_enum::TYPE_BUFF_ATTACK_UP), 0);
}

TEST(unit_cooltime, whole_second_ticks_count_from_the_start_and_a_long_step_sends_only_the_end) {
  auto set = std::make_shared<cooltime>();
  recorder rec(*set);
  set->add_item(cooltime_enum::TYPE_BUFF_POISON, 2.5, true, true, true, false);
  // Seven steps of 0.4 reach 2.8. Second 1 is passed at 1.2, leaving 1.3, and second 2 is reached
  // at 2.0, leaving 0.5. The item ends on the seventh step.
  for (int i = 0; i < 7; ++i) set->update(0.4);
  ASSERT_EQ(rec.ticks.size(), 2u);
  EXPECT_NEAR(rec.ticks[0].remain_time, 1.3, 1e-9);
  EXPECT_NEAR(rec.ticks[1].remain_time, 0.5, 1e-9);
  ASSERT_EQ(rec.ends.size(), 1u);
  EXPECT_EQ(rec.ends[0].type, cooltime_enum::TYPE_BUFF_POISON);

  set->add_item(cooltime_enum::TYPE_BUFF_POISON, 2.5, true, true, true, false);
  // One step crosses seconds 1 and 2 and the end together. The missed ticks are not made up for.
  set->update(3);
  EXPECT_EQ(rec.ticks.size(), 2u);
  EXPECT_EQ(rec.ends.size(), 2u);
}

TEST(unit_cooltime, filters_advance_only_their_items) {
  auto set = std::make_shared<cooltime>();
  set->add_item(cooltime_enum::TYPE_ATTACK, 5, false, true, false, true);
  set->add_item(cooltime_enum::TYPE_SKILL, 5, false, true, false, true);
  set->add_item(cooltime_enum::TYPE_BUFF_POISON, 5, true, true, false, false);
  // The poison stands still here too, which is why it reads 3 and not 2 after the buff pass below.
  set->update(1, cooltime_enum::TYPE_SKILL);
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_SKILL), 4);
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_ATTACK), 5);
  // What a stunned unit runs: the attack cooldown stands, the poison counts down.
  EXPECT_TRUE(set->update_buff_type(2));
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_ATTACK), 5);
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_BUFF_POISON), 3);
}

TEST(unit_cooltime, remove_reset_and_dispose_drop_items_silently) {
  auto set = std::make_shared<cooltime>();
  recorder rec(*set);
  set->add_item(cooltime_enum::TYPE_BUFF_SHIELD, 1, true, true, false, false);
  set->add_item(cooltime_enum::TYPE_ATTACK, 1, false, true, false, true);
  // The return value tells whether a buff was dropped, so the second call gives false. The attack
  // cooldown is no buff and survives until remove_item.
  EXPECT_TRUE(set->reset_buff_cooltime());
  EXPECT_FALSE(set->is_exist(cooltime_enum::TYPE_BUFF_SHIELD));
  EXPECT_FALSE(set->reset_buff_cooltime());
  EXPECT_TRUE(set->remove_item(cooltime_enum::TYPE_ATTACK));
  EXPECT_FALSE(set->remove_item(cooltime_enum::TYPE_ATTACK));
  set->add_item(cooltime_enum::TYPE_SKILL, 1, false, true, false, true);
  set->reset();
  // Long enough to end anything still running, so an empty list of ends proves that the reset
  // dropped the items for good.
  set->update(5);
  EXPECT_TRUE(rec.ends.empty());
  EXPECT_EQ(set->add_item(cooltime_enum::TYPE_SKILL, 1, false, true, false, true), 0);  // ids start again
  // A negative type or a duration of 0 is refused with -1, which is never a valid id, since ids
  // start at 0.
  EXPECT_EQ(set->add_item(-1, 1, false, false, false, false), -1);
  EXPECT_EQ(set->add_item(cooltime_enum::TYPE_SKILL, 0, false, false, false, false), -1);
  // After dispose the set takes no items, whereas after reset it can be used again.
  set->dispose();
  EXPECT_EQ(set->add_item(cooltime_enum::TYPE_SKILL, 1, false, true, false, true), -1);
  EXPECT_FALSE(set->update(1));
  EXPECT_FALSE(set->is_exist(cooltime_enum::TYPE_SKILL));
}

TEST(unit_cooltime, handlers_may_rearm_remove_and_release_the_set_mid_pass) {
  auto set = std::make_shared<cooltime>();
  std::vector<int> ended;
  int rearmed_id = -1;
  auto handle = vesk::platform::listen(*set, cooltime::EVENT_COOLTIME_END, [&](const common_event& in_e) {
    const auto* d = in_e.get<cooltime::event_data>();
    ended.push_back(d->type);
    if (d->type == cooltime_enum::TYPE_POS_Y_CHANGE) {
      // The ended item has left the set before its event goes out. Were it still there, this
      // unique add would find it and return id 0 instead of a new one.
      rearmed_id = set->add_item(cooltime_enum::TYPE_POS_Y_CHANGE, 0.1, false, true, false, false);
      set->remove_item(cooltime_enum::TYPE_BUFF_TINY);  // not reached yet in this pass
    }
  });
  set->add_item(cooltime_enum::TYPE_POS_Y_CHANGE, 1, false, true, false, false);
  set->add_item(cooltime_enum::TYPE_BUFF_TINY, 1, true, false, false, false);
  set->add_item(cooltime_enum::TYPE_LIVE, 1, false, true, false, false);
  set->update(1);
  // The re-armed item waits for the next pass; the removed one leaves without an event.
  EXPECT_EQ(ended, (std::vector<int>{cooltime_enum::TYPE_POS_Y_CHANGE, cooltime_enum::TYPE_LIVE}));
  // Ids 0 to 2 went to the three items added above.
  EXPECT_EQ(rearmed_id, 3);
  EXPECT_DOUBLE_EQ(set->remain_time(cooltime_enum::TYPE_POS_Y_CHANGE), 0.1);

  // The owner lets go of the set from inside a handler: the pass ends without harm.
  std::weak_ptr<cooltime> weak = set;
  // This drops the test's only owning pointer. The re-arming handler above still uses set, so it
  // has to run before this one.
  auto release = vesk::platform::listen(*set, cooltime::EVENT_COOLTIME_END, [&](const common_event&) { set.reset(); });
  // The temporary from lock() owns the set until the statement ends, so update can finish its
  // pass. Then the last owner goes and weak expires.
  weak.lock()->update(1);
  EXPECT_TRUE(weak.expired());
}

TEST(unit_cooltime_enum, unique_buff_types) {
  const std::vector<int> unique = {9, 12, 13, 14, 19, 24, 26, 35, 36, 41, 45, 48, 53, 54, 56, 58, 82, 85};
  int count = 0;
  // Walks the whole range, so a type wrongly reported as unique fails just like a missing one.
  for (int type = 0; type <= 102; ++type) {
    const bool expected = std::find(unique.begin(), unique.end(), type) != unique.end();
    EXPECT_EQ(cooltime_enum::is_cooltime_unique_type(type), expected) << type;
    count += expected;
  }
  // Guards the list itself: 18 different values, all within 0 to 102.
  EXPECT_EQ(count, 18);
}

}  // namespace
