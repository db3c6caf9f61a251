// The wallet: currency adds and payments by pay type, their refresh and analytics
// events and saves, record loading, the account helpers, and the analytics sender.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "conf.h"
#include "handler/ga_handler.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/log/log_data.h"
#include "logic/user/user_data.h"
#include "platform/core/analytics.h"
#include "platform/core/clock.h"
#include "support/fake_services.h"
#include "support/server/net_test_env.h"

namespace {

using vesk::logic::user::user_data;
namespace platform = vesk::platform;

// Records what a wallet change sends: refresh events on user_data and analytics events
// on the hub, in order.
class wallet : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    vesk::logic::services::registry::reset();
    vesk::logic::log::log::getInstance().clear();
    vesk::test::fake<vesk::test::fake_shop>().on_show_cost_shortage_popup = [this](int32_t in_pay_type) {
      shortage_popups_.push_back(in_pay_type);
      return true;
    };
    for (const char* name : {"refresh_gold", "refresh_star_stone", "refresh_rebirth_point", "refresh_ruby",
                             "refresh_star_add_item", "refresh_blood_tear"}) {
      handles_.push_back(
          platform::listen(user_data::getInstance(), name, [this, name](const platform::common_event& e) {
            // The payload is the record {obj: null}.
            const auto* p = e.get<nlohmann::json>();
            ASSERT_TRUE(p && p->contains("obj") && (*p)["obj"].is_null());
            events_.push_back(name);
          }));
    }
    handles_.push_back(platform::listen(
        vesk::logic::game::game_manager::getInstance(), "event_track_event", [this](const platform::common_event& e) {
          const auto* d = vesk::common_lib::event::event_data_as<vesk::logic::log::log_data>(e);
          ASSERT_NE(d, nullptr);
          tracked_.push_back(*d);
          events_.push_back("track:" + d->category());
        }));
  }
  void TearDown() override {
    handles_.clear();
    vesk::logic::services::registry::reset();
    vesk::logic::log::log::getInstance().clear();
    net_test::TearDown();
  }
  user_data& user() { return user_data::getInstance(); }
  uint64_t saves() { return user().save_requests(); }

  std::vector<platform::listener_handle> handles_;
  std::vector<std::string> events_;
  std::vector<vesk::logic::log::log_data> tracked_;
  std::vector<int32_t> shortage_popups_;
};

TEST_F(wallet, add_refuses_below_one_and_not_a_number_and_sends_in_order) {
  EXPECT_FALSE(user().gold_add(0.5, "stage", true));
  EXPECT_FALSE(user().gold_add(std::nan(""), "stage", true));
  EXPECT_FALSE(user().gold_add(-3, "stage", true));
  EXPECT_EQ(user().gold(), 0);
  EXPECT_EQ(saves(), 0u);
  EXPECT_TRUE(events_.empty());

  EXPECT_TRUE(user().gold_add(1.5, "stage", true));
  EXPECT_DOUBLE_EQ(user().gold(), 1.5);
  EXPECT_EQ(saves(), 1u);
  // Listeners hear the refresh before the analytics event.
  EXPECT_EQ(events_, (std::vector<std::string>{"refresh_gold", "track:gold add"}));
  ASSERT_EQ(tracked_.size(), 1u);
  EXPECT_EQ(tracked_[0], vesk::logic::log::log_data("gold add", "stage", "", 1));

  // Deferred save, empty reason: amount and refresh, no save, no analytics.
  events_.clear();
  EXPECT_TRUE(user().star_stone_add(5, "", false));
  EXPECT_EQ(saves(), 1u);
  EXPECT_EQ(events_, (std::vector<std::string>{"refresh_star_stone"}));
}

TEST_F(wallet, every_currency_has_its_event_and_categories) {
  struct row {
    bool (user_data::*add)(double, const std::string&, bool);
    bool (user_data::*sub)(double, const std::string&);
    double (user_data::*value)() const;
    const char* refresh;
    const char* add_cat;
    const char* sub_cat;
  };
  const row rows[] = {
      {&user_data::gold_add, &user_data::gold_sub, &user_data::gold, "refresh_gold", "gold add", "gold sub"},
      {&user_data::star_stone_add, &user_data::star_stone_sub, &user_data::star_stone, "refresh_star_stone",
       "star stone add", "star stone sub"},
      {&user_data::rebirth_point_add, &user_data::rebirth_point_sub, &user_data::rebirth_point, "refresh_rebirth_point",
       "rebirth point add", "rebirth point sub"},
      {&user_data::ruby_add, &user_data::ruby_sub, &user_data::ruby, "refresh_ruby", "ruby add", "ruby sub"},
      {&user_data::star_add_item_add, &user_data::star_add_item_sub, &user_data::star_up_point, "refresh_star_add_item",
       "star_up_point add", "star_up_point sub"},
      {&user_data::blood_tear_add, &user_data::blood_tear_sub, &user_data::blood_tear, "refresh_blood_tear",
       "blood_tear add", "blood_tear sub"},
  };
  for (const auto& r : rows) {
    events_.clear();
    tracked_.clear();
    EXPECT_TRUE((user().*r.add)(10, "take", true)) << r.refresh;
    EXPECT_FALSE((user().*r.sub)(11, "star up")) << "more than held is refused whole: " << r.refresh;
    EXPECT_TRUE((user().*r.sub)(10, "star up")) << "down to exactly 0 succeeds: " << r.refresh;
    EXPECT_EQ((user().*r.value)(), 0) << r.refresh;
    EXPECT_EQ(events_, (std::vector<std::string>{r.refresh, std::string("track:") + r.add_cat, r.refresh,
                                                 std::string("track:") + r.sub_cat}));
  }
}

TEST_F(wallet, pay_types_map_to_currencies_and_others_are_refused) {
  // pay type -> the currency it pays with (or none).
  struct row {
    int32_t pay_type;
    double (user_data::*value)() const;
  };
  const row paying[] = {{0, &user_data::gold},
                        {1, &user_data::star_stone},
                        {3, &user_data::rebirth_point},
                        {4, &user_data::ruby},
                        {7, &user_data::blood_tear}};
  for (const auto& r : paying) {
    EXPECT_TRUE(user().add_goods(r.pay_type, 100, "take", true)) << r.pay_type;
    EXPECT_EQ((user().*r.value)(), 100) << r.pay_type;
    EXPECT_TRUE(user().has_cost(r.pay_type, 100)) << r.pay_type;
    EXPECT_FALSE(user().has_cost(r.pay_type, 101)) << r.pay_type;
    EXPECT_TRUE(user().sub_cost(r.pay_type, 40, "skill buy", false)) << r.pay_type;
    EXPECT_EQ((user().*r.value)(), 60) << r.pay_type;
  }
  user().star_add_item_add(100, "take", true);
  const double before[] = {user().gold(), user().star_stone(), user().star_up_point()};
  for (int32_t pay_type : {2, 5, 6, 8, -1}) {
    EXPECT_FALSE(user().add_goods(pay_type, 10, "take", true)) << pay_type;
    EXPECT_FALSE(user().has_cost(pay_type, 0)) << pay_type;
    EXPECT_FALSE(user().sub_cost(pay_type, 1, "star up", false)) << pay_type;
  }
  EXPECT_EQ(user().gold(), before[0]);
  EXPECT_EQ(user().star_stone(), before[1]);
  EXPECT_EQ(user().star_up_point(), before[2]) << "star-add items are paid only through star_add_item_sub";
  EXPECT_TRUE(shortage_popups_.empty());
}

TEST_F(wallet, costs_below_one_count_as_paid_and_bad_costs_are_refused) {
  user().gold_add(50, "take", true);
  events_.clear();
  const uint64_t saved = saves();
  EXPECT_TRUE(user().sub_cost(0, 0, "x", false));
  EXPECT_TRUE(user().sub_cost(0, 0.5, "x", false));
  EXPECT_TRUE(user().has_cost(0, 0));
  EXPECT_FALSE(user().has_cost(0, -1));
  EXPECT_FALSE(user().has_cost(0, std::nan("")));
  EXPECT_FALSE(user().sub_cost(0, -1, "x", false));
  EXPECT_FALSE(user().sub_cost(0, std::nan(""), "x", false));
  EXPECT_EQ(user().gold(), 50);
  EXPECT_EQ(saves(), saved);
  EXPECT_TRUE(events_.empty());

  // A payment in a loop defers the save to its caller.
  EXPECT_TRUE(user().sub_cost(0, 10, "hero level up", true));
  EXPECT_EQ(saves(), saved);
  EXPECT_EQ(user().gold(), 40);

  // The whole balance is enough, one more is not.
  EXPECT_TRUE(user().has_cost(0, 40));
  EXPECT_FALSE(user().has_cost(0, 41));
  EXPECT_FALSE(user().sub_cost(0, 41, "x", false));
  EXPECT_EQ(user().gold(), 40);
  EXPECT_TRUE(user().sub_cost(0, 40, "x", false));
  EXPECT_EQ(user().gold(), 0);
}

TEST_F(wallet, shortage_shows_the_shop_popup_only_for_star_stones_rubies_and_blood_tears) {
  for (int32_t pay_type : {0, 1, 3, 4, 7}) {
    EXPECT_FALSE(user().has_cost(pay_type, 100));
    EXPECT_FALSE(user().sub_cost(pay_type, 100, "x", false)) << pay_type;
  }
  EXPECT_EQ(shortage_popups_, (std::vector<int32_t>{1, 4, 7})) << "has_cost never shows anything";
  EXPECT_TRUE(events_.empty());
}

TEST_F(wallet, analytics_value_is_clamped_not_wrapped) {
  const double big = 5'000'000'000.0;
  EXPECT_TRUE(user().gold_add(big, "take gold", true));
  EXPECT_TRUE(user().gold_sub(big, "hero level up"));
  ASSERT_EQ(tracked_.size(), 2u);
  EXPECT_EQ(tracked_[0].value(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(tracked_[1].value(), std::numeric_limits<int32_t>::max());
  using vesk::logic::log::log;
  EXPECT_EQ(log::clamp_value(-1e12), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(log::clamp_value(1234.9), 1234);
  EXPECT_EQ(log::clamp_value(std::nan("")), -1);
}

TEST_F(wallet, load_reads_the_record_with_its_defaults) {
  EXPECT_FALSE(user().load_data(nullptr));
  const nlohmann::json null_record;
  EXPECT_FALSE(user().load_data(&null_record));

  user().gold_add(999, "take", true);
  events_.clear();
  const uint64_t saved = saves();
  nlohmann::json record = {{"uid", "abc"},  {"is_s_f", true}, {"g", 10.2},   {"ss", -5},
                           {"r_p", "text"}, {"r", 3},         {"bt", 7.0001}};
  ASSERT_TRUE(user().load_data(&record));
  EXPECT_EQ(user().uid(), "abc");
  EXPECT_EQ(user().save_version(), -1);
  EXPECT_EQ(user().last_save_time(), -1);
  EXPECT_EQ(user().star_stone_ad_take_count(), -1);
  EXPECT_TRUE(user().is_save_force_when_login());
  EXPECT_FALSE(user().is_recent_login_offline());
  EXPECT_EQ(user().gold(), 11) << "currencies are rounded up";
  EXPECT_EQ(user().star_stone(), 0) << "negative reads as 0";
  EXPECT_EQ(user().rebirth_point(), 0) << "not a number reads as 0";
  EXPECT_EQ(user().ruby(), 3);
  EXPECT_EQ(user().blood_tear(), 8);
  EXPECT_EQ(user().star_up_point(), 0) << "missing reads as 0";
  EXPECT_EQ(saves(), saved) << "loading saves nothing";
  EXPECT_TRUE(events_.empty()) << "loading sends no refresh event";

  // The record round-trips through save_data in its key order.
  nlohmann::json out = user().save_data();
  std::vector<std::string> keys;
  for (auto it = out.begin(); it != out.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys.size(), 12u);
  user_data::getInstance().clear();
  ASSERT_TRUE(user().load_data(&out));
  EXPECT_EQ(user().save_data(), out);
}

TEST_F(wallet, account_flags_save_only_on_change) {
  user().set_save_version(0);
  user().set_is_recent_login_offline(false);
  user().set_is_save_force_when_login(false);
  EXPECT_EQ(saves(), 0u);
  user().set_uid("");
  EXPECT_EQ(saves(), 1u) << "writing the uid always saves";

  EXPECT_TRUE(user().login_offline(true));
  EXPECT_TRUE(user().is_recent_login_offline());
  EXPECT_EQ(user().save_version(), 1);
  EXPECT_FALSE(user().login_offline(true)) << "once until reconnection";
  EXPECT_EQ(user().save_version(), 1);
}

TEST_F(wallet, reset_clears_the_record_and_keeps_the_platform_identity) {
  user().set_uid("u123");
  user().gold_add(10, "take", true);
  user().blood_tear_add(3, "take", true);
  user().set_platform_user_id("pid");
  user().set_platform_user_name("name");
  user().set_platform_user_uid("puid");
  events_.clear();
  EXPECT_TRUE(user().reset());
  EXPECT_EQ(user().uid(), "");
  EXPECT_EQ(user().gold(), 0);
  EXPECT_EQ(user().blood_tear(), 0);
  EXPECT_EQ(user().platform_user_id(), "pid");
  EXPECT_EQ(user().platform_user_name(), "name");
  EXPECT_EQ(user().platform_user_uid(), "puid");
  EXPECT_TRUE(events_.empty());
}

TEST_F(wallet, rebirth_zeroes_gold_silently_and_adds_points) {
  user().gold_add(500, "take", true);
  events_.clear();
  const uint64_t saved = saves();
  EXPECT_TRUE(user().rebirth(0));
  EXPECT_EQ(user().gold(), 0);
  EXPECT_EQ(user().rebirth_point(), 0);
  EXPECT_EQ(saves(), saved + 1) << "saves even with no points";
  EXPECT_TRUE(events_.empty()) << "no gold event for the reset";

  user().gold_add(500, "take", true);
  events_.clear();
  EXPECT_TRUE(user().rebirth(12));
  EXPECT_EQ(user().rebirth_point(), 12);
  EXPECT_EQ(events_, (std::vector<std::string>{"refresh_rebirth_point", "track:rebirth point add"}));
  EXPECT_EQ(tracked_.back().action(), "rebirth");
}

TEST_F(wallet, uids) {
  struct row {
    const char* uid;
    const char* shown;
  };
  for (const auto& r : {row{"", ""}, row{"t1234567890123456", "t1234-5678-9012-3456"},
                        row{"abcdefghij", "abcd-efgh-ij"}, row{"abcd", "abcd"}}) {
    user().set_uid(r.uid);
    EXPECT_EQ(user().uid_seperate(), r.shown) << r.uid;
  }
  user().set_uid("");
  EXPECT_FALSE(user().has_account());
  EXPECT_TRUE(user().check_make_account());
  const std::string made = user().uid();
  ASSERT_EQ(made.size(), 17u);
  EXPECT_EQ(made[0], 't');
  EXPECT_EQ(made.find_first_not_of("0123456789", 1), std::string::npos);
  EXPECT_FALSE(user().is_online_uid());
  EXPECT_FALSE(user().check_make_account()) << "an account stays";
  EXPECT_EQ(user().uid(), made);
  user().make_random_uid();
  EXPECT_NE(user().uid(), made);
  user().set_uid("12345");
  EXPECT_TRUE(user().is_online_uid());
}

// A seeded run repeats whole: its new local account gets the same uid again, another seed another.
TEST_F(wallet, a_seeded_run_makes_the_same_local_account_again) {
  std::vector<std::string> made;
  for (uint64_t seed : {5u, 5u, 6u}) {
    platform::seed_random(seed);
    user().set_uid("");
    ASSERT_TRUE(user().check_make_account());
    made.push_back(user().uid());
  }
  EXPECT_EQ(made[0].size(), 17u);
  EXPECT_EQ(made[0], made[1]);
  EXPECT_NE(made[0], made[2]);
}

// --- the analytics sender and the trace --------------------------------------------

TEST_F(wallet, analytics_events_leave_one_per_second_in_order) {
  platform::analytics_client::getInstance().clear();
  vesk::handler::ga_handler sender;
  auto& log = vesk::logic::log::log::getInstance();
  EXPECT_FALSE(log.track_event("", "a"));
  EXPECT_FALSE(log.track_event("c", ""));
  EXPECT_TRUE(log.track_event("tuto", "first", "start"));
  EXPECT_TRUE(log.track_event("tuto", "second", "", 0));
  EXPECT_TRUE(log.track_event("tuto", "third"));
  auto events = [] {
    std::vector<platform::analytics_hit> out;
    for (const auto& h : platform::analytics_client::getInstance().recent())
      if (h.kind == platform::analytics_hit::kind_enum::event) out.push_back(h);
    return out;
  };
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].action, "first");
  EXPECT_EQ(events()[0].label, "start");
  EXPECT_LT(events()[0].value, 0);
  advance(999);
  EXPECT_EQ(events().size(), 1u);
  advance(1);
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1].action, "second");
  EXPECT_EQ(events()[1].value, 0) << "value 0 is carried";
  advance(1000);
  ASSERT_EQ(events().size(), 3u);
  EXPECT_EQ(events()[2].action, "third");
  advance(1000);
  EXPECT_EQ(sender.state(), vesk::handler::ga_handler::STATE_IDLE);
  EXPECT_TRUE(log.track_event("tuto", "fourth"));
  EXPECT_EQ(events().size(), 4u) << "an idle sender sends at once";
}

TEST_F(wallet, print_trace_only_in_debug_builds) {
  std::vector<std::string> lines;
  auto& log = vesk::logic::log::log::getInstance();
  log.set_print_sink([&](const std::string& in_line) { lines.push_back(in_line); });
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_RELEASE_MOBILE));
  log.print_trace("tag", "text");
  EXPECT_TRUE(lines.empty());
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  ASSERT_TRUE(vesk::conf::is_debug());
  log.print_trace("tag", "text");
  EXPECT_EQ(lines, (std::vector<std::string>{"[tag]text"}));
}

}  // namespace
