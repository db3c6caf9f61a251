// The berry inventory with its save group, eating one berry and eating all of them.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/berry/api/berry_store.h"
#include "contents/berry/logic/berry_info_manager.h"
#include "contents/berry/logic/berry_manager.h"
#include "contents/berry/logic/converter/stat/converter_berry_stat_manager.h"
#include "contents/berry/logic/data/save_data.h"
#include "contents/crafting_fixture.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/info/unit_berry_info.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::test {
namespace {

using contents::berry::logic::berry_info;
using contents::berry::logic::berry_info_manager;
using contents::berry::logic::berry_manager;
using nlohmann::json;

// Drives the berry inventory through the store that holds the berries, the manager that eats one,
// and the api object that lists them or takes them all. The tests fill the store, act on it, and
// then read the hero's ratios, the toasts and the number of refresh events. Emptying the store and
// loading the save group again shows what was really written. The base fixture is set up first,
// and the listener is attached before a test changes anything, so the refresh count starts at 0.
class berries : public crafting_test {
 protected:
  void SetUp() override {
    crafting_test::SetUp();
    record_notices();
    handle_ = platform::listen(store(), "event_refresh", [this](const platform::common_event&) { ++refreshes_; });
    ASSERT_TRUE(ratios());
  }
  static berry_info_manager& store() { return berry_info_manager::getInstance(); }
  static contents::berry::logic::data::save_data& group() {
    return contents::berry::logic::data::save_data::getInstance();
  }
  // Gives null when there is no hero info. SetUp asserts on it, so the tests may dereference the
  // result without a check of their own.
  static const obj::unit::info::unit_berry_info* ratios() {
    const auto* hero = obj::hero::logic::info::hero_info_manager::getInstance().info();
    return hero ? hero->berry_info() : nullptr;
  }

  platform::listener_handle handle_;
  int refreshes_ = 0;
};

TEST_F(berries, a_new_berry_takes_the_lowest_free_index_and_is_saved) {
  for (int type : {0, 1, 2}) ASSERT_TRUE(store().add(type, 0.01));
  // Frees index 1 in the middle: the list goes from 0, 1, 2 to 0, 2. The next berry takes index 1
  // but is appended, which gives 0, 2, 1, so list order is the order of adding and not of index.
  ASSERT_TRUE(store().remove(1, true, false));
  ASSERT_TRUE(store().add(4, 0.02));
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{0, 2, 1}));
  EXPECT_EQ(store().get_item(1), (berry_info{1, 4, 0.02}));
  EXPECT_FALSE(store().add(0, 0)) << "a ratio of 0 is refused";
  EXPECT_FALSE(contents::berry::api::store().add(-1, 0.01));
  EXPECT_FALSE(store().remove(7, true, true));
  EXPECT_FALSE(store().get_item(-1));
  EXPECT_EQ(refreshes_, 0) << "adding and a silent remove send nothing";

  EXPECT_TRUE(written("berry_data"));
  // Only the copy in memory is dropped here. The load below has to bring back both the berries and
  // their order from storage.
  store().clear();
  ASSERT_TRUE(group().load());
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{0, 2, 1}));
  EXPECT_EQ(store().get_item(2), (berry_info{2, 2, 0.01}));
  EXPECT_EQ(contents::berry::api::store().entries(),
            (std::vector<contents::berry::api::berry_entry>{{0, 0, 0.01}, {2, 2, 0.01}, {1, 4, 0.02}}));
  ASSERT_TRUE(store().reset());
  EXPECT_EQ(group().make_info_obj(), (json{{"i", json::object()}}));
}

TEST_F(berries, eating_one_raises_the_stat_and_a_stat_less_berry_stays) {
  ASSERT_TRUE(store().add(2, 0.01));
  // This berry gets index 1 and stays there after berry 0 is eaten; the remaining berries are not
  // renumbered.
  ASSERT_TRUE(store().add(7, 0.01));
  const double before = ratios()->skill_atk_add_ratio();
  ASSERT_TRUE(berry_manager::getInstance().use_berry(0));
  EXPECT_DOUBLE_EQ(ratios()->skill_atk_add_ratio(), before + 0.01);
  ASSERT_EQ(toasts_.size(), 1u);
  EXPECT_NE(toasts_[0].find("1%"), std::string::npos) << toasts_[0];
  EXPECT_EQ(refreshes_, 1);
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{1}));

  EXPECT_FALSE(berry_manager::getInstance().use_berry(1)) << "type 7 raises no stat";
  EXPECT_FALSE(berry_manager::getInstance().use_berry(5));
  EXPECT_TRUE(store().get_item(1));
  EXPECT_EQ(toasts_.size(), 1u);
}

TEST_F(berries, taking_all_sums_per_type_and_keeps_refused_berries) {
  EXPECT_FALSE(store().take_all()) << "nothing stored";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(store().add(0, 0.01));
  // The three berries before it hold indices 0 to 2, so this one is index 3, the one expected to
  // remain.
  ASSERT_TRUE(store().add(7, 0.05));
  ASSERT_TRUE(store().add(4, 0.02));
  const double atk = ratios()->atk_add_ratio();
  const double hp = ratios()->hp_add_ratio();
  ASSERT_TRUE(contents::berry::api::store().take_all());
  // Three berries of 0.01 add 0.03. The tolerance allows for rounding, since the sum may be built
  // in another order than here.
  EXPECT_NEAR(ratios()->atk_add_ratio(), atk + 0.03, 1e-12);
  EXPECT_NEAR(ratios()->hp_add_ratio(), hp + 0.02, 1e-12);
  // One event covers the whole take, not one for each berry or type.
  EXPECT_EQ(refreshes_, 1);
  // The refused berry is kept for a later build that knows its stat, not thrown away.
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{3}));
  store().clear();
  ASSERT_TRUE(group().load());
  EXPECT_EQ(store().index_vec(), (std::vector<int32_t>{3}));
  EXPECT_FALSE(store().take_all()) << "only a refused berry left";
  EXPECT_EQ(refreshes_, 1);
}

TEST_F(berries, result_lines_and_percentages) {
  EXPECT_EQ(berry_info_manager::str_percent(0.01), "1");
  EXPECT_EQ(berry_info_manager::str_percent(0.015), "1.5");
  EXPECT_EQ(berry_info_manager::str_percent(0.01 + 0.01 + 0.01), "3");
  const std::string text = berry_info_manager::str_take_all_result({{0, 0.03}, {4, 0.02}});
  const auto split = text.find('\n');
  ASSERT_NE(split, std::string::npos);
  EXPECT_EQ(text.find('\n', split + 1), std::string::npos) << "two lines, no break after the last";
  // Only the percentage is looked for in each line, so the wording around it may change.
  EXPECT_NE(text.substr(0, split).find("3%"), std::string::npos) << text;
  EXPECT_NE(text.substr(split + 1).find("2%"), std::string::npos) << text;
  const auto& converter = contents::berry::logic::converter::stat::converter_berry_stat_manager::getInstance();
  EXPECT_EQ(converter.get_stat_type(4), 4);
  // Type 5 has no stat and reads -1.
  EXPECT_EQ(converter.get_stat_type(5), -1);
}

}  // namespace
}  // namespace vesk::test
