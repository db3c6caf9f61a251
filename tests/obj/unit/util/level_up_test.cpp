#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "logic/formula/formula_manager.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/unit_level_up_data.h"
#include "obj/unit/util/util_level_up.h"
#include "platform/core/event_loop.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/hub_fixture.h"

namespace {

using vesk::obj::unit::unit_manager;
using vesk::obj::unit::util::unit_level_up_data;
using level_record = vesk::logic::services::unit_level_record;

// A heroine (level 10, cap 20) and two party pets (level 5; caps 20 and 6; stars 2 and
// 1) priced by the level-up formula; applying a candidate pays its whole cost from the
// wallet (as the heroine's and pet services do).
class unit_level_up : public battle_units_test::unit_hub_fixture {
 public:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    // The automatic level-up asks the tutorial service whether its tutorial was seen.
    vesk::test::install_providers_of({"tutorial"});
    vesk::tutorial::tutorial_data_manager::getInstance().push_data(2, true);
    vesk::logic::game::save_data::getInstance().set_is_level_up_auto(true);
    set_stage(20);
    auto& hero = vesk::test::fake<vesk::test::fake_hero>();
    auto& pets = vesk::test::fake<vesk::test::fake_pet_growth>();
    hero.on_get_level_record = [this]() -> std::optional<level_record> { return hero_; };
    pets.on_get_level_record = [this](int in_i) -> std::optional<level_record> {
      auto it = pets_.find(in_i);
      if (it == pets_.end()) return std::nullopt;
      return it->second;
    };
    vesk::test::fake<vesk::test::fake_pet_party>().on_get_party_data_vec = [this](int in_d) {
      party_dungeons_.push_back(in_d);
      return party_;
    };
    auto apply = [this](const unit_level_up_data& in_d, level_record& in_r) {
      if (in_d.lv() <= in_r.level) return false;
      if (!vesk::logic::user::user_data::getInstance().gold_sub(in_d.cost(), "x")) return false;
      payments_.push_back({in_d.index(), in_d.cost()});
      in_r.level = in_d.lv();
      return true;
    };
    hero.on_level_up_auto = [this, apply](const unit_level_up_data& in_d) { return apply(in_d, *hero_); };
    pets.on_level_up_auto = [this, apply](const unit_level_up_data& in_d) { return apply(in_d, pets_[in_d.index()]); };
    hero.on_save = [this] { saves_.push_back({"hero", clock_->now_ms()}); };
    pets.on_save = [this] { saves_.push_back({"pet", clock_->now_ms()}); };
    vesk::test::fake<vesk::test::fake_mission>().on_save = [this] { saves_.push_back({"mission", clock_->now_ms()}); };
    listen_hub("level_refresh");
  }
  static double cost(int in_lv, int in_star) {
    return vesk::logic::formula::formula_manager::getInstance().get_level_up_cost(in_lv, in_star);
  }
  void set_gold(double in_gold) {
    auto& u = vesk::logic::user::user_data::getInstance();
    u.gold_add(in_gold - u.gold(), "test", false);
  }
  // Starts a run and lets it and its saves finish.
  bool start_and_finish() {
    const double t0 = clock_->now_ms();
    bool ok = unit_manager::getInstance().level_up_auto();
    run(100);
    start_ = t0;
    return ok;
  }

  std::optional<level_record> hero_ = level_record{10, 20, 3, false};
  std::map<int, level_record> pets_ = {{4, {5, 20, 2, false}}, {6, {5, 6, 1, false}}};
  std::vector<int> party_ = {4, -1, 6};
  std::vector<int> party_dungeons_;
  std::vector<std::pair<int, double>> payments_;
  std::vector<std::pair<std::string, double>> saves_;
  double start_ = 0;
};

TEST_F(unit_level_up, guards_refuse_and_schedule_nothing) {
  struct guard_case {
    const char* name;
    std::function<void(unit_level_up&)> break_it;
  };
  const guard_case cases[] = {
      {"tutorial", [](unit_level_up&) { vesk::tutorial::tutorial_data_manager::getInstance().clear(); }},
      {"option", [](unit_level_up&) { vesk::logic::game::save_data::getInstance().set_is_level_up_auto(false); }},
      {"dungeon", [](unit_level_up& t) { t.set_stage(25); }},
      {"all capped or locked",
       [](unit_level_up& t) {
         t.hero_->is_level_up_lock = true;
         t.pets_[4].level = 20;
         t.pets_[6].level = 6;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_gold(100000);
    c.break_it(*this);
    EXPECT_FALSE(unit_manager::getInstance().level_up_auto());
    EXPECT_EQ(vesk::platform::event_loop::getInstance().pending_timeouts(), 0u);
    TearDown();
  }
}

TEST_F(unit_level_up, whole_passes_raise_every_unit_and_a_partial_last_pass_too) {
  // Two whole passes (pet 6 reaches its cap 6 in the first), then the heroine's third
  // level fits and pet 4's third does not.
  const double hero = cost(10, 3) + cost(11, 3) + cost(12, 3);
  const double pet4 = cost(5, 2) + cost(6, 2);
  const double pet6 = cost(5, 1);
  ASSERT_LT(0, cost(7, 2));
  set_gold(hero + pet4 + pet6);
  ASSERT_TRUE(start_and_finish());
  EXPECT_EQ(party_dungeons_, std::vector<int>{20});
  EXPECT_EQ(hero_->level, 13);
  EXPECT_EQ(pets_[4].level, 7);
  EXPECT_EQ(pets_[6].level, 6);
  // One payment per unit for the sum of its levels.
  const std::vector<std::pair<int, double>> want = {{9999, hero}, {4, pet4}, {6, pet6}};
  EXPECT_EQ(payments_, want);
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().gold(), 0);
  EXPECT_DOUBLE_EQ(unit_manager::getInstance().util_level_up().temp_current_gold(), 0);
}

TEST_F(unit_level_up, nothing_applies_when_no_pass_completes) {
  set_gold(cost(10, 3) + cost(5, 2) - 1);  // the heroine's level fits, the first pet's not
  EXPECT_TRUE(start_and_finish());
  EXPECT_EQ(hero_->level, 10);
  EXPECT_TRUE(payments_.empty());
  EXPECT_TRUE(saves_.empty());
  EXPECT_TRUE(sends("level_refresh").empty());

  // A heroine who is the only candidate rises by the one level the gold pays for.
  party_.clear();
  set_gold(cost(10, 3));
  EXPECT_TRUE(start_and_finish());
  EXPECT_EQ(hero_->level, 11);
}

TEST_F(unit_level_up, saves_and_refresh_follow_one_frame_apart) {
  hero_->is_level_up_lock = true;  // a locked heroine sits out, the pets still rise
  set_gold(cost(5, 2) + cost(5, 1));
  ASSERT_TRUE(start_and_finish());
  EXPECT_EQ(hero_->level, 10);
  EXPECT_EQ(pets_[6].level, 6);
  const double frame = 1000.0 / 60;
  ASSERT_EQ(saves_.size(), 3u);
  const double run_at = start_ + frame;
  EXPECT_EQ(saves_[0].first, "hero");
  EXPECT_NEAR(saves_[0].second - run_at, frame, 1);
  EXPECT_NEAR(saves_[1].second - run_at, 2 * frame, 1);
  EXPECT_NEAR(saves_[2].second - run_at, 3 * frame, 1);
  ASSERT_EQ(sends("level_refresh").size(), 1u);
  EXPECT_NEAR(sends("level_refresh")[0].at_ms - run_at, 4 * frame, 1);
}

}  // namespace
