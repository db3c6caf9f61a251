// The boss material table, the counts with their save group, and the material front.
#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/crafting_fixture.h"
#include "contents/material/logic/data/material_data.h"
#include "contents/material/logic/data/save_data.h"
#include "contents/material/logic/material_info_manager.h"
#include "contents/material/logic/material_manager.h"
#include "logic/services/material_service.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::test {
namespace {

using contents::material::logic::material_info;
using contents::material::logic::material_info_manager;
using contents::material::logic::material_manager;
using contents::material::logic::material_refresh_data;
using contents::material::logic::material_slot_count_data;
using nlohmann::json;

// Fixture that keeps the material index of every event_refresh in refreshed_, so a test can check
// which changes were announced and, just as much, that a refusal announced nothing.
class materials : public crafting_test {
 protected:
  void SetUp() override {
    crafting_test::SetUp();
    // In the local mode use_item succeeds without lowering a count, so the balances checked below
    // hold only outside a test build.
    ASSERT_FALSE(conf::is_test()) << "release rows pay for materials";
    // The callback captures this and unwraps the std::any by its exact type; a payload of another
    // type would make any_cast throw.
    handle_ = platform::listen(counts(), "event_refresh", [this](const platform::common_event& in_e) {
      refreshed_.push_back(std::any_cast<material_refresh_data>(in_e.object_).type);
    });
  }
  static material_info_manager& counts() { return material_info_manager::getInstance(); }
  static material_manager& front() { return material_manager::getInstance(); }
  static contents::material::logic::data::save_data& group() {
    return contents::material::logic::data::save_data::getInstance();
  }

  platform::listener_handle handle_;
  std::vector<int32_t> refreshed_;
};

TEST_F(materials, taking_and_using_save_and_refusals_change_nothing) {
  // A take of zero is refused before any record is made, which is why get_info still finds nothing
  // for index 4.
  EXPECT_FALSE(counts().take_item(4, 0, true));
  EXPECT_FALSE(counts().get_info(4));
  ASSERT_TRUE(counts().take_item(4, 2, true));
  EXPECT_FALSE(counts().use_item(4, 3));
  EXPECT_FALSE(counts().use_item(4, 0));
  EXPECT_EQ(counts().get_count(4), 2);
  // Using exactly what is held leaves a record with count 0 instead of removing it, as the saved
  // form below shows with "c" at 0.
  ASSERT_TRUE(counts().use_item(4, 2));
  // One entry comes from the take of 2 and one from the use of 2; the refused calls add none.
  EXPECT_EQ(refreshed_, (std::vector<int32_t>{4, 4}));
  EXPECT_EQ(group().make_info_obj(), (json{{"i", {{"4", {{"i", 4}, {"c", 0}}}}}}));
  EXPECT_TRUE(written("material_data"));

  // The reward grant and the skill rules reach the counts through the service.
  ASSERT_TRUE(logic::services::materials().take_item(2, 7, true));
  // Emptying the memory first means the 7 read afterwards can only come from the saved group.
  counts().clear();
  ASSERT_TRUE(group().load());
  EXPECT_EQ(counts().get_count(2), 7);
  EXPECT_EQ(counts().get_info(4), (material_info{4, 0}));
  EXPECT_EQ(counts().get_count(5), 0);

  // Reset also drops the zero record of index 4, so "i" becomes an empty object.
  ASSERT_TRUE(counts().reset());
  EXPECT_EQ(group().make_info_obj(), (json{{"i", json::object()}}));
}

TEST_F(materials, test_builds_spend_nothing) {
  // The mode is shared by the whole program, so it is remembered here and put back at the end.
  const std::string mode = conf::version();
  ASSERT_TRUE(conf::select_mode("local"));
  // Nothing of index 3 is held, yet a use of 100 succeeds; no record is made and no refresh is
  // sent.
  EXPECT_TRUE(counts().use_item(3, 100));
  EXPECT_EQ(counts().get_count(3), 0);
  EXPECT_FALSE(counts().get_info(3));
  EXPECT_TRUE(refreshed_.empty());
  ASSERT_TRUE(conf::select_mode(mode));
}

TEST_F(materials, table_rows_names_and_pictures) {
  const auto row = front().get_data(13);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->index, 13);
  EXPECT_EQ(row->name, "슬라임 젤리");
  EXPECT_EQ(front().get_pic_path(3), conf::cdnurl() + "images/overview_img/material/3.png");
  // 17 is the last index with a row; 18 and -1 have none, and texts and paths for them come back
  // empty.
  EXPECT_TRUE(front().get_data(17));
  EXPECT_FALSE(front().get_data(18));
  EXPECT_FALSE(front().get_data(-1));
  EXPECT_EQ(front().get_pic_path(18), "");
  EXPECT_EQ(front().str_name_count(13, 1200), "슬라임 젤리 1200개");
  EXPECT_EQ(front().str_name_count(13, -1), "");
  EXPECT_EQ(front().str_name_count(18, 1), "");
  // Reward texts and icons name the material from its row.
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  // Reward type 8 stands for a material, and its second argument is the material index.
  EXPECT_EQ(rewards.get_path(8, 3), front().get_pic_path(3));
  EXPECT_EQ(rewards.str_reward(8, 13, 2), "슬라임 젤리 2개");
  EXPECT_TRUE(logic::services::materials().has_data(17));
  EXPECT_FALSE(logic::services::materials().has_data(18));
}

TEST_F(materials, slot_signals) {
  std::vector<int32_t> shaken;
  std::vector<std::pair<int32_t, int32_t>> added;
  // Both handles are declared after the vectors their callbacks write to, so they are destroyed
  // before them.
  auto h1 = platform::listen(front(), "slot_shake", [&](const platform::common_event& in_e) {
    shaken.push_back(std::any_cast<int32_t>(in_e.object_));
  });
  auto h2 = platform::listen(front(), "slot_count_add", [&](const platform::common_event& in_e) {
    const auto& d = std::any_cast<material_slot_count_data>(in_e.object_);
    added.emplace_back(d.index, d.count);
  });
  // The three refused calls must not reach the listeners: the lists at the end hold one shake and
  // one count.
  EXPECT_FALSE(front().shake(-1));
  EXPECT_FALSE(front().dispatch_slot_count_add(3, 0));
  EXPECT_FALSE(front().dispatch_slot_count_add(-1, 1));
  EXPECT_TRUE(front().shake(5));
  logic::services::materials().dispatch_slot_count_add(3, 1);
  EXPECT_EQ(shaken, (std::vector<int32_t>{5}));
  EXPECT_EQ(added, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
}

}  // namespace
}  // namespace vesk::test
