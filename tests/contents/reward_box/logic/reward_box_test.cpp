// The reward box inventory and its rules: slot prices, the price of opening at once,
// indices and capacity, cooldowns and the advert's cut, the rolls, the stored groups, and
// opening boxes with its payment and grants.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/reward_box/logic/data/save_data.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/util/util_receive.h"
#include "contents/reward_box/reward_box_fixture.h"
#include "contents/reward_box/ui/reward_box_inven/list/item.h"
#include "logic/services/dungeon_service.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "support/fakes/fake_mission.h"
#include "support/server/net_test_env.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::reward_box::logic::util::util_make_reward;
using inven_item = contents::reward_box::ui::reward_box_inven::list::item;
using ::vesk::ui::popup::gpu::popup_manager;

class reward_box_test : public reward_box_fixture {
 protected:
  logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }
};

// Capacity grows in steps of 6 slots, and the price is 100 plus 200 for each step already bought:
// at 108 slots 16 steps are bought, so 3,300. At 120 there is nothing left to sell and the price
// is -1.
TEST_F(reward_box_test, slot_prices_rise_by_200_and_all_slots_cost_32400) {
  const std::vector<std::pair<int, double>> cases{{12, 100}, {18, 300}, {108, 3300}, {114, 3500}, {120, -1}};
  for (const auto& [capacity, price] : cases) {
    ASSERT_TRUE(inventory().set_max_count(capacity, false));
    EXPECT_EQ(manager().get_add_max_count_cost(), price) << capacity;
  }
  // The price table left the capacity at 120, so it goes back to 12 before buying. The 18 steps
  // from 100 to 3,500 add up to 18 × 1,800 = 32,400, so the last purchase empties the wallet and
  // reaches the limit together.
  ASSERT_TRUE(inventory().set_max_count(12, false));
  ASSERT_TRUE(wallet().add_goods(1, 32400, "test", false));
  int bought = 0;
  while (manager().add_max_count()) ++bought;
  EXPECT_EQ(bought, 18);
  EXPECT_EQ(inventory().max_count(), 120);
  EXPECT_EQ(wallet().star_stone(), 0);
}

TEST_F(reward_box_test, a_purchase_short_of_star_stones_changes_nothing) {
  ASSERT_TRUE(wallet().add_goods(1, 99, "test", false));
  EXPECT_FALSE(manager().add_max_count());
  EXPECT_EQ(inventory().max_count(), 12);
  EXPECT_EQ(wallet().star_stone(), 99);
}

// A minute that has begun is charged whole: 61 s is two minutes, so 10, and 601 s is eleven, so
// 55.
TEST_F(reward_box_test, opening_at_once_costs_five_per_started_minute) {
  const std::vector<std::pair<double, double>> cases{{0, 0},    {1, 5},    {60, 5},     {61, 10},
                                                     {600, 50}, {601, 55}, {3540, 295}, {3600, 300}};
  for (const auto& [seconds, price] : cases) EXPECT_EQ(manager().get_direct_open_cost(seconds), price) << seconds;
}

TEST_F(reward_box_test, a_new_box_takes_the_smallest_free_index_and_counts_the_daily_mission_once) {
  int counted = 0;
  test::fake<test::fake_mission>().on_add_value = [&counted](int32_t in_index, int32_t in_value) {
    if (in_index == 0) counted += in_value;
  };
  ASSERT_TRUE(inventory().add(0, 4, true));
  const std::vector<int32_t> gone{2};
  ASSERT_TRUE(inventory().remove_using_vec(&gone));
  EXPECT_EQ(inventory().free_index(), 2);  // 0, 1 and 3 in use
  EXPECT_EQ(counted, 0);                   // time-away boxes count no mission
  // 3 held of 12: 5 more boxes into the free slots, one count.
  ASSERT_TRUE(inventory().set_max_count(5, false));
  // With the capacity at 5 and three boxes held, two of the five asked for fit. The call still
  // succeeds, fills index 2 and then 4, and counts the mission by one rather than per box.
  EXPECT_TRUE(inventory().add(0, 5, false));
  EXPECT_EQ(inventory().count(), 5);
  EXPECT_EQ(inventory().index_vec().back(), 4);
  EXPECT_EQ(counted, 1);
  // Nothing can be added to a full inventory, and asking for no boxes is refused too; neither
  // counts the mission.
  EXPECT_FALSE(inventory().add(0, 1, false));
  EXPECT_FALSE(inventory().add(0, 0, false));
  EXPECT_EQ(counted, 1);
}

TEST_F(reward_box_test, a_box_is_ready_with_less_than_one_second_left_and_an_advert_takes_1800_off) {
  add_boxes(1, 1, false);
  auto box = inventory().get_info(0);
  ASSERT_TRUE(box);
  // The box keeps the moment its wait ends, not a length: now plus 3600 s for grade 1. The clock
  // is not moved in this test, so the remaining times compare exactly.
  EXPECT_NEAR(box->cooltime_end_sec(), now() + 3600, 1e-6);
  EXPECT_EQ(box->remain_cooltime_sec(), 3600);
  EXPECT_TRUE(manager().cooltime_reduce_after_ad(0));
  EXPECT_EQ(box->remain_cooltime_sec(), 1800);
  EXPECT_FALSE(manager().cooltime_reduce_after_ad(5));
  // Leaves 1800 - (1800 - 0.9) = 0.9 s. The remaining time is cut to whole seconds, which gives 0
  // and makes the box ready.
  box->reduce_cooltime(1800 - 0.9);
  EXPECT_EQ(box->state(), 1);
  EXPECT_EQ(box->remain_cooltime_sec(), 0);
  // A negative cut lengthens the wait, 0.9 + 0.6 = 1.5 s, and the box turns from ready back to
  // waiting.
  box->reduce_cooltime(-0.6);  // 1.5 s left
  EXPECT_EQ(box->state(), 0);
  EXPECT_EQ(box->remain_cooltime_sec(), 1);
  EXPECT_FALSE(inventory().has_enable_receive_reward());
}

TEST_F(reward_box_test, the_draw_picks_the_kind_by_grade) {
  struct row {
    int grade;
    double u;
    int kind;
  };
  // A draw on a boundary belongs to the next kind: for grade 0, 0.46 is kind 0 and 0.47 is kind 1.
  // Kinds 0 to 3 are equipment, gold, a card and star stones, as the rolls of the later tests
  // show. Grade 2 gives -1.
  const std::vector<row> rows{{0, 0.46, 0}, {0, 0.47, 1}, {0, 0.92, 2}, {0, 0.95, 3}, {1, 0.39, 0},
                              {1, 0.40, 1}, {1, 0.90, 2}, {1, 0.95, 3}, {2, 0.1, -1}};
  for (const auto& r : rows) EXPECT_EQ(util_make_reward::kind_of(r.grade, r.u), r.kind) << r.grade << " " << r.u;
  EXPECT_EQ(util_make_reward::equipment_grade_of(0, 0.05), 2);
  EXPECT_EQ(util_make_reward::equipment_grade_of(0, 0.39), 1);
  EXPECT_EQ(util_make_reward::equipment_grade_of(1, 0.15), 3);
  EXPECT_EQ(util_make_reward::card_type_of(0.6), 5);
}

TEST_F(reward_box_test, star_stones_of_a_box_stay_within_their_grade_range) {
  using reward_list = util_make_reward::reward_list;
  // The first draw, 0.99, picks star stones and the second places the amount in the range. For
  // grade 0 a draw of 0 gives 5 and one just under 1 gives 14, so the top of the range is 14, not
  // 15.
  for (const auto& [grade, u, stones] :
       std::vector<std::tuple<int, double, double>>{{0, 0.0, 5}, {0, 0.999999, 14}, {1, 0.0, 25}, {1, 0.999999, 49}}) {
    reward_list out;
    set_rolls({0.99, u});
    ASSERT_TRUE(manager().make_reward(grade, &out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->type(), 1);
    EXPECT_EQ(out[0]->value(), stones);
  }
  reward_list out;
  EXPECT_FALSE(manager().make_reward(3, &out));
  EXPECT_TRUE(out.empty());
}

TEST_F(reward_box_test, a_unique_piece_drawn_by_an_earlier_box_of_the_batch_counts_as_owned) {
  using reward_list = util_make_reward::reward_list;
  reward_list out;
  // The draw needs the equipment records, and the slot count is reset so that the 2 expected at
  // the end comes from these two boxes alone.
  ASSERT_TRUE(contents::equipment::logic::data::local_data::getInstance().load_data());
  ASSERT_TRUE(manager().reset_equipment_inventory_count());
  // Two grade C boxes: equipment of grade A, drawn at the unique record 183's place; the
  // second draws it again, is refused, and takes the next draw's record.
  set_rolls({0.1, 0.15, 0.802, 0.1, 0.15, 0.802, 0.5});
  // Takes 0.1 for equipment, 0.15 for its grade and 0.802 for the record. The second box repeats
  // these three and then goes on to 0.5, which gives record 165.
  ASSERT_TRUE(manager().make_reward(1, &out));
  ASSERT_TRUE(manager().make_reward(1, &out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]->type(), 5);
  EXPECT_EQ(out[0]->index(), 183);
  EXPECT_EQ(out[1]->type(), 5);
  EXPECT_EQ(out[1]->index(), 165);
  EXPECT_EQ(manager().equipment_inventory_count(), 2);
}

TEST_F(reward_box_test, an_equipment_draw_without_a_free_slot_or_a_record_gives_gold) {
  using reward_list = util_make_reward::reward_list;
  (void)logic::services::dungeons().set_current_stage(20, 25, false);
  ASSERT_TRUE(manager().reset_equipment_inventory_count());
  // Takes slots until none is free, which makes the equipment draw below fall back to gold.
  while (manager().add_equipment_inventory_count()) {
  }
  reward_list out;
  set_rolls({0.1, 0.5});  // equipment, then the gold multiplier
  ASSERT_TRUE(manager().make_reward(0, &out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->type(), 2);
  EXPECT_GT(out[0]->value(), 0);
  // With a free slot but no equipment records the slot goes back and gold comes too.
  contents::equipment::logic::data::local_data::getInstance().clear();
  // The loop above used up the slots; without this reset the draw would fail for want of a slot
  // again, not for want of a record.
  ASSERT_TRUE(manager().reset_equipment_inventory_count());
  const int32_t slots = manager().equipment_inventory_count();
  set_rolls({0.1, 0.5, 0.5});
  // The list is not cleared, so this gold meets the gold of the first draw.
  ASSERT_TRUE(manager().make_reward(0, &out));
  EXPECT_EQ(out.size(), 1u);  // merged into the gold
  EXPECT_EQ(manager().equipment_inventory_count(), slots);
}

// Under an hour the text is minutes and seconds, from 3600 s on hours and minutes. Neither part is
// padded, so 303 s is 5:3, and hours do not turn into days, so 90000 s is 25:0.
TEST_F(reward_box_test, the_grid_writes_hours_and_minutes_or_minutes_and_seconds) {
  EXPECT_EQ(inven_item::str_time(303), "5:3");
  EXPECT_EQ(inven_item::str_time(3599), "59:59");
  EXPECT_EQ(inven_item::str_time(3600), "1:0");
  EXPECT_EQ(inven_item::str_time(90000), "25:0");
}

TEST_F(reward_box_test, stored_groups_refuse_unknown_grades_and_keep_the_capacity_within_bounds) {
  // Key 5 holds a box that calls itself 9, to show that the key wins over the stored index.
  const nlohmann::json boxes = {{"0", {{"i", 0}, {"g", 1}, {"c", -1}}}, {"5", {{"i", 9}, {"g", 0}, {"c", 12.5}}}};
  ASSERT_TRUE(inventory().load_info(&boxes));
  EXPECT_EQ(inventory().index_vec(), (std::vector<int32_t>{0, 5}));
  EXPECT_EQ(inventory().get_info(5)->index(), 5);  // filed under its key
  // Cooldown ends are written as floating-point numbers, so the -1 read in comes out as -1.0, and
  // box 5 is saved with its corrected index.
  const std::string held = R"({"0":{"c":-1.0,"g":1,"i":0},"5":{"c":12.5,"g":0,"i":5}})";
  EXPECT_EQ(inventory().save_info().dump(), held);
  // A box of an unknown grade, of the wrong kinds, null or under a key that is no index
  // refuses the whole record and leaves the inventory as it was.
  for (const auto& [key, box] :
       std::vector<std::pair<std::string, nlohmann::json>>{{"2", {{"i", 2}, {"g", 7}, {"c", -1}}},
                                                           {"3", {{"i", 3}, {"g", 0}, {"c", "x"}}},
                                                           {"4", nullptr},
                                                           {"-1", {{"i", 1}, {"g", 0}, {"c", -1}}},
                                                           {"2000000", {{"i", 1}, {"g", 0}, {"c", -1}}}}) {
    nlohmann::json bad = boxes;
    bad[key] = box;
    EXPECT_FALSE(inventory().load_info(&bad)) << bad.dump();
    EXPECT_EQ(inventory().save_info().dump(), held);
  }
  auto& etc = contents::reward_box::logic::data::save_data_etc::getInstance();
  for (const auto& [stored, capacity] : std::vector<std::pair<nlohmann::json, int>>{{nlohmann::json{{"m_c", 500}}, 120},
                                                                                    {nlohmann::json{{"m_c", 3}}, 12},
                                                                                    {nlohmann::json{{"m_c", 18}}, 18},
                                                                                    {nlohmann::json::object(), 12}}) {
    ASSERT_TRUE(etc.set_info(stored)) << stored.dump();
    EXPECT_EQ(inventory().max_count(), capacity) << stored.dump();
  }
  // Starts from 18, neither the default nor a limit, so a refused record that reset the capacity
  // would be noticed.
  ASSERT_TRUE(etc.set_info({{"m_c", 18}}));
  for (const nlohmann::json& bad : {nlohmann::json{{"m_c", "18"}}, nlohmann::json{{"m_c", 18.5}}}) {
    EXPECT_FALSE(etc.set_info(bad)) << bad.dump();
    EXPECT_EQ(inventory().max_count(), 18) << bad.dump();
  }
}

// Opening boxes needs the server, so the set-up goes online once the base set-up is done. Stage 25
// makes a box's gold worth something; at stage 0 it comes to nothing and the wallet refuses it.
class reward_box_open_test : public reward_box_test {
 protected:
  void SetUp() override {
    reward_box_test::SetUp();
    test::go_online();
    (void)logic::services::dungeons().set_current_stage(20, 25, false);
  }
  // Null unless the popup is on show, so one that exists but is hidden does not count.
  std::shared_ptr<::vesk::ui::popup::gpu::popup> shown(unsigned in_kind) {
    auto& popups = popup_manager::getInstance();
    return popups.is_show(in_kind) ? popups.get_popup(in_kind) : nullptr;
  }
};

TEST_F(reward_box_open_test, boxes_that_all_roll_gold_give_one_summed_reward_in_popup_38) {
  add_boxes(0, 3, true);
  const double gold = wallet().gold();
  set_rolls({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});  // gold, multiplier 5, three times
  // The boxes leave the inventory during the call, while the grant and the popup come with the
  // frames run after it. Three golds merge into one reward, which is why popup 38 opens and not
  // 45.
  ASSERT_TRUE(manager().receive_reward_using_grade(0));
  EXPECT_EQ(inventory().count(), 0);
  run(100);
  EXPECT_TRUE(shown(popup_enums::POPUP_REWARD_BOX_REWARD));
  EXPECT_FALSE(shown(popup_enums::POPUP_REWARD_BOX_REWARD_MULTI));
  EXPECT_GT(wallet().gold(), gold);
  EXPECT_FALSE(manager().receive_reward_using_grade(0));  // none ready any more
}

TEST_F(reward_box_open_test, a_second_batch_within_the_frame_is_granted_too) {
  add_boxes(0, 2, true);
  set_rolls({0.99, 0.0, 0.99, 0.0});  // five star stones each
  const double stones = wallet().star_stone();
  ASSERT_TRUE(manager().receive_reward(0));
  ASSERT_TRUE(manager().receive_reward(1));
  // Both batches wait side by side until a frame runs; the second must not replace the first. Each
  // holds 5 star stones, hence the 10.
  EXPECT_EQ(manager().receiver().pending_count(), 2u);
  run(100);
  EXPECT_EQ(wallet().star_stone(), stones + 10);
  EXPECT_EQ(manager().receiver().pending_count(), 0u);
}

TEST_F(reward_box_open_test, a_batch_of_gold_and_a_card_opens_popup_45) {
  add_boxes(1, 2, true);
  set_rolls({0.5, 0.5, 0.93, 0.1});  // gold, then card type 3
  // For grade 1, 0.5 is gold and 0.93 a card. The two kinds cannot merge, so the popup for several
  // rewards opens.
  ASSERT_TRUE(manager().receive_reward_all());
  run(100);
  EXPECT_TRUE(shown(popup_enums::POPUP_REWARD_BOX_REWARD_MULTI));
}

TEST_F(reward_box_open_test, opening_at_once_pays_and_opens_and_a_short_wallet_keeps_the_box) {
  add_boxes(0, 2, false);
  EXPECT_FALSE(manager().direct_open(0));  // no star stones
  EXPECT_EQ(inventory().count(), 2);
  ASSERT_TRUE(wallet().add_goods(1, 100, "test", false));
  set_rolls({0.99, 0.0});
  ASSERT_TRUE(manager().direct_open(0));
  // A grade 0 box waits 600 s, ten minutes at 5, so 50 is taken at once. The 5 star stones inside
  // arrive with the frames run below.
  EXPECT_EQ(wallet().star_stone(), 100 - 50);
  EXPECT_EQ(inventory().count(), 1);
  EXPECT_FALSE(inventory().get_info(0));
  run(100);
  EXPECT_EQ(wallet().star_stone(), 100 - 50 + 5);
}

TEST_F(reward_box_open_test, a_batch_whose_every_grant_is_refused_still_refreshes_the_boxes) {
  // At the first stage a box's gold comes to nothing, which the wallet refuses.
  (void)logic::services::dungeons().set_current_stage(20, 0, false);
  add_boxes(0, 1, true);
  int refreshes = 0;
  // Registered after the box is added, so refreshes from the adding are not counted.
  auto listener = platform::listen(manager(), contents::reward_box::logic::reward_box_enum::EVENT_REFRESH,
                                   [&refreshes](const platform::common_event&) { ++refreshes; });
  const double gold = wallet().gold();
  set_rolls({0.5, 0.5});  // gold
  // Succeeds although the grant will be refused: the box is used up before the wallet is asked.
  ASSERT_TRUE(manager().receive_reward(0));
  run(100);
  EXPECT_EQ(wallet().gold(), gold);
  EXPECT_FALSE(shown(popup_enums::POPUP_REWARD_BOX_REWARD));
  EXPECT_EQ(inventory().count(), 0);
  EXPECT_GE(refreshes, 1) << "the grid and the alarm hear that the box is gone";
}

TEST_F(reward_box_open_test, a_box_still_counting_down_does_not_open) {
  add_boxes(0, 1, false);
  EXPECT_FALSE(manager().receive_reward(0));
  EXPECT_FALSE(manager().receive_reward(3));
  EXPECT_EQ(inventory().count(), 1);
}

// Uses the base fixture, which does not go online. The wallet covers the 50 for box 0 and box 1 is
// ready, so the missing server is what refuses both.
TEST_F(reward_box_test, without_the_server_nothing_opens_and_opening_at_once_takes_no_payment) {
  add_boxes(0, 2, false);
  (void)inventory().get_info(1)->reset_cooltime();
  ASSERT_TRUE(wallet().add_goods(1, 100, "test", false));
  EXPECT_FALSE(manager().direct_open(0));
  EXPECT_FALSE(manager().receive_reward(1));
  EXPECT_EQ(wallet().star_stone(), 100);
  EXPECT_EQ(inventory().count(), 2);
  EXPECT_GT(inventory().get_info(0)->remain_cooltime_sec(), 0);
}

}  // namespace
}  // namespace vesk::popups_test
