// The soul stone counts with their save group, the bolteron reserve hand-over and the
// soul stone texts.
#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/crafting_fixture.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "contents/soul_stone/logic/data/save_data.h"
#include "contents/soul_stone/logic/soul_stone_info_manager.h"
#include "contents/soul_stone/logic/soul_stone_manager.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::test {
namespace {

using contents::soul_stone::logic::soul_stone_info;
using contents::soul_stone::logic::soul_stone_info_manager;
using contents::soul_stone::logic::soul_stone_manager;
using nlohmann::json;

// Records both ways a stone can go: refreshed_ collects the type of each refresh event in order,
// and banked_ sums what is handed to the fake dungeon.
class soul_stones : public crafting_test {
 protected:
  void SetUp() override {
    crafting_test::SetUp();
    // The any_cast throws if the event carries another type than refresh_event, so a changed
    // payload fails here too.
    handle_ = platform::listen(stones(), "event_refresh", [this](const platform::common_event& in_e) {
      refreshed_.push_back(std::any_cast<contents::soul_stone::api::refresh_event>(in_e.object_).type);
    });
    fake<fake_dungeon>().on_add_reserved_soul_stone = [this](int32_t in_count) {
      banked_ += in_count;
      return true;
    };
  }
  static soul_stone_info_manager& stones() { return soul_stone_info_manager::getInstance(); }
  static contents::soul_stone::logic::data::save_data& group() {
    return contents::soul_stone::logic::data::save_data::getInstance();
  }

  platform::listener_handle handle_;
  std::vector<int32_t> refreshed_;
  int32_t banked_ = 0;
};

// Type 1 passes straight through to the dungeon: five are banked, while the manager keeps no
// entry, counts nothing and sends no refresh.
TEST_F(soul_stones, reserved_stones_go_to_the_bolteron_records_uncounted) {
  ASSERT_TRUE(contents::soul_stone::api::wallet().add(1, 5, true));
  EXPECT_EQ(banked_, 5);
  EXPECT_EQ(stones().get_count(1), 0);
  EXPECT_EQ(stones().get_count(0), 0);
  EXPECT_FALSE(stones().get_info(1));
  EXPECT_TRUE(refreshed_.empty());
  EXPECT_FALSE(stones().sub(1, 1)) << "the reserve is never spent here";
}

TEST_F(soul_stones, owned_stones_are_counted_spent_and_saved) {
  EXPECT_FALSE(stones().add(0, 0, true));
  ASSERT_TRUE(stones().add(0, 9, true));
  // Spending is all or nothing: 10 out of 9 is refused and the 9 stay. Amounts of 0 are refused
  // for adding and for spending.
  EXPECT_FALSE(stones().sub(0, 10));
  EXPECT_FALSE(contents::soul_stone::api::wallet().sub(0, 0));
  EXPECT_EQ(stones().get_count(0), 9);
  ASSERT_TRUE(contents::soul_stone::api::wallet().sub(0, 9));
  // Spending the last stone leaves an entry with count 0; the entry is not removed.
  EXPECT_EQ(stones().get_info(0), (soul_stone_info{0, 0}));
  // The two events are for type 0 each, one for adding 9 and one for spending 9. The refused calls
  // sent none.
  EXPECT_EQ(refreshed_, (std::vector<int32_t>{0, 0}));
  EXPECT_TRUE(written("bol_s"));
  ASSERT_TRUE(stones().add(0, 4, true));
  // clear() empties only the memory, so the load below can bring the 4 stones back from what add()
  // saved.
  stones().clear();
  ASSERT_TRUE(group().load());
  EXPECT_EQ(stones().get_count(0), 4);
  EXPECT_EQ(stones().index_vec(), (std::vector<int32_t>{0}));

  // Resetting a type without an entry reports false.
  EXPECT_FALSE(stones().reset_item(3));
  ASSERT_TRUE(stones().reset_item(0));
  EXPECT_EQ(stones().get_count(0), 0);
  ASSERT_TRUE(stones().reset());
  // An empty wallet still writes its "i" member, as an empty object.
  EXPECT_EQ(group().make_info_obj(), (json{{"i", json::object()}}));
}

TEST_F(soul_stones, value_texts_and_the_drop_point) {
  auto& front = soul_stone_manager::getInstance();
  // A negative value gives an empty text, while 0 is a real amount with its unit. Grouping starts
  // at 1,000.
  EXPECT_EQ(front.str_value_with_unit(-1), "");
  EXPECT_EQ(front.str_value_with_unit(0), "영혼석 0개");
  EXPECT_EQ(front.str_value_with_unit(999), "영혼석 999개");
  EXPECT_EQ(front.str_value_with_unit(1000), "영혼석 1,000개");
  EXPECT_EQ(front.str_name(), "영혼석");
  EXPECT_EQ(front.get_ui_pos(), (logic::util::position{0, 0}));
  front.set_ui_pos(303, 59);
  EXPECT_EQ(front.get_ui_pos(), (logic::util::position{303, 59}));
}

}  // namespace
}  // namespace vesk::test
