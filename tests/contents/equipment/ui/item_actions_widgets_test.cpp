// The disassembly and sale widgets: the ingredient row's preview by grade and its counts
// obtained, the sale result line, the check boxes and their groups, and the bulk
// selector's choice of items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_item.h"
#include "contents/equipment/ui/select_disassemble/select/select_group.h"
#include "contents/equipment/ui/select_disassemble/select/select_group_abstract.h"
#include "contents/equipment/ui/select_disassemble/select/select_item.h"
#include "contents/equipment/ui/select_sell/result/result.h"
#include "item_actions_fixture.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"

namespace vesk::equipment_screens_test {
namespace {

using contents::equipment::ui::disassemble::ingredient::ingredient_group;
using contents::equipment::ui::select_disassemble::select::select_click;
using contents::equipment::ui::select_disassemble::select::select_group;
using contents::equipment::ui::select_disassemble::select::select_item;
using result_data = logic::services::blacksmith_service::disassemble_result_data;

// The x position the row is built around. The test on counts compares the middle of the shown
// slots with it.
constexpr double CENTER = 200;

// Keeps type and text together, so a right number under the wrong ingredient still fails. The
// defaulted operator lets gtest compare whole vectors of slots.
struct slot {
  int type;
  std::string text;
  bool operator==(const slot&) const = default;
};

std::vector<slot> slots(const ingredient_group& in_row) {
  std::vector<slot> out;
  for (const auto& item : in_row.shown_items()) out.push_back({item->type(), item->txt_count()->text()});
  return out;
}

class item_actions_widgets : public item_actions_fixture {};

TEST_F(item_actions_widgets, the_preview_shows_what_one_item_of_each_grade_can_give) {
  // One row serves all the cases, so each call must also clear what the last one left. Grade 2
  // fills two slots and grade 3 must bring that back to one.
  auto row = platform::make_node<ingredient_group>(CENTER);
  struct row_case {
    int grade;
    bool ok;
    std::vector<slot> expected;
  };
  // Grades run D, C, B, A, SET from 0 to 4, and ingredient types D, C, B, A from 0 to 3. D gives
  // only its own type, C and B mostly the type below with a chance of their own, and A and SET
  // both give B. Grades 5 and -1 lie outside the range: the call returns false and the row is
  // empty.
  const row_case cases[] = {
      {0, true, {{0, "1~3"}}},
      {1, true, {{0, "0~3"}, {1, "0~1"}}},
      {2, true, {{1, "0~3"}, {2, "0~1"}}},
      {3, true, {{2, "1~3"}}},
      {4, true, {{2, "1~3"}}},
      {5, false, {}},
      {-1, false, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(row->set_info(c.grade), c.ok) << c.grade;
    EXPECT_EQ(slots(*row), c.expected) << "grade " << c.grade;
  }
}

TEST_F(item_actions_widgets, counts_obtained_fill_slots_a_first_centred_and_skip_zero) {
  auto row = platform::make_node<ingredient_group>(CENTER);
  // Starts from a preview so that the counts below have to replace the "1~3" range and not merely
  // fill an empty row.
  ASSERT_TRUE(row->set_info(0));
  // 3 B cubes and 5 D stones: cube first, a single number each, the pair centred.
  ASSERT_TRUE(row->set_info_using_data(result_data{0, 3, 0, 5}));
  // B is type 2 and D is type 0. A and C are zero and leave no gap between the two slots.
  EXPECT_EQ(slots(*row), (std::vector<slot>{{2, "3"}, {0, "5"}}));
  const auto shown = row->shown_items();
  // Takes the left edge of the first slot and the right edge of the last. Their mean is the middle
  // of the pair, whatever gap lies between the slots.
  const double left = shown[0]->x(), right = shown[1]->x() + shown[1]->WIDTH;
  EXPECT_DOUBLE_EQ((left + right) / 2, CENTER);
  // All four types, in the order A, B, C, D.
  ASSERT_TRUE(row->set_info_using_data(result_data{1, 2, 3, 4}));
  EXPECT_EQ(slots(*row), (std::vector<slot>{{3, "1"}, {2, "2"}, {1, "3"}, {0, "4"}}));
  // Nothing obtained, or no result: an empty row.
  EXPECT_FALSE(row->set_info_using_data(result_data{0, 0, 0, 0}));
  EXPECT_TRUE(slots(*row).empty());
  EXPECT_FALSE(row->set_info_using_data(std::nullopt));
  // items() holds every slot made, shown_items() only the visible ones. Emptying the row hides
  // slots and doesn't remove them.
  EXPECT_EQ(row->items().size(), 4u) << "the four slots stay for reuse";
}

TEST_F(item_actions_widgets, the_sale_result_writes_the_gold_with_separators) {
  auto area = platform::make_node<contents::equipment::ui::select_sell::result::result>(400.0);
  EXPECT_EQ(area->txt_value()->text(), "");
  // A missing result is refused here before any value was written, and again below after one was,
  // to cover both starting states.
  EXPECT_FALSE(area->set_info(std::nullopt));
  ASSERT_TRUE(area->set_info(logic::services::blacksmith_service::sell_result_data{1234567}));
  EXPECT_EQ(area->txt_value()->text(), "1,234,567 GOLD");
  EXPECT_FALSE(area->set_info(std::nullopt));
  EXPECT_EQ(area->txt_value()->text(), "1,234,567 GOLD") << "a missing result keeps the last value";
}

TEST_F(item_actions_widgets, a_check_box_flips_on_tap_and_reports_its_value) {
  auto atlas = platform::placeholder::make_atlas("equipment_select_action");
  auto box = select_item::create(3, "A", atlas, 110);
  stage_->add_child(box);
  std::vector<select_click> clicks;
  // The payload pointer is null when an event carries something other than a select_click. Such an
  // event would leave the list short and fail the size checks.
  auto heard = platform::listen(*box, select_item::EVENT_CLICK, [&](const platform::common_event& e) {
    if (const auto* c = e.get<select_click>()) clicks.push_back(*c);
  });
  EXPECT_FALSE(box->select());
  tap(*box->btn());
  // Has to be a fatal check, since the next lines index into the list.
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].type, 3);
  EXPECT_TRUE(clicks[0].is_select);
  EXPECT_TRUE(box->select());
  // Turns the box off from code. The two taps that follow therefore give on, then off, and the
  // third recorded click carries false.
  box->set_select(false);
  EXPECT_EQ(clicks.size(), 1u) << "writing the state sends nothing";
  tap(*box->btn());
  tap(*box->btn());
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_FALSE(clicks[2].is_select);
  // Without an atlas there is no tick to show.
  auto bare = select_item::create(0, "D", nullptr, 110);
  // The state reads as false even after being set to true, so select() can't be relied on for a
  // box made without an atlas.
  bare->set_select(true);
  EXPECT_FALSE(bare->select());
}

TEST_F(item_actions_widgets, groups_tick_all_and_list_the_ticked_values_in_box_order) {
  auto group = select_group::create(platform::placeholder::make_atlas("equipment_select_action"));
  auto& grades = *group->group_grade();
  // Five grades, D, C, B, A and SET, against four item types. The index of a box is the value it
  // reports.
  ASSERT_EQ(grades.items().size(), 5u);
  ASSERT_EQ(group->group_type()->items().size(), 4u);
  EXPECT_EQ(grades.select_index_vec(), std::vector<int32_t>{});
  // Ticked in the order 4, then 1, so a list kept in order of ticking would give {4, 1} and fail.
  grades.items()[4]->set_select(true);
  grades.items()[1]->set_select(true);
  EXPECT_EQ(grades.select_index_vec(), (std::vector<int32_t>{1, 4}));
  // Select all sets the boxes and doesn't toggle them, which is why a second call changes nothing
  // and still returns true.
  EXPECT_TRUE(grades.select_all());
  EXPECT_TRUE(grades.select_all()) << "ticking ticked boxes leaves them ticked";
  EXPECT_EQ(grades.select_index_vec(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(has_text(group.get(), eq::equipment_manager::getInstance().str_equipment(0)));
}

TEST_F(item_actions_widgets, the_selector_takes_only_free_items_of_the_ticked_types_and_grades) {
  const int weapon = 0, shield = 1, grade_a = 3;
  // All but other_grade and other_type share one type and grade, so whatever is missing from the
  // first result is missing because of its lock or its loadout.
  const int free_a = add(weapon, grade_a);
  const int locked = add(weapon, grade_a);
  const int worn = add(weapon, grade_a);
  const int worn_pvp = add(weapon, grade_a);
  const int free_a2 = add(weapon, grade_a);
  const int other_grade = add(weapon, 0);
  const int other_type = add(shield, grade_a);
  for (int i : {free_a, locked, worn, worn_pvp, free_a2, other_grade, other_type}) ASSERT_GE(i, 0);
  ASSERT_TRUE(inventory().get_info_using_inventory_index(locked)->toggle_lock());
  constexpr int PART_WEAPON = 0, PVP_DUNGEON = 34;
  // Both calls must return 0 for the weapons to count as worn. The last argument tells them apart:
  // -1 for the first loadout, the PvP dungeon for the other.
  ASSERT_EQ(sets().equip_equipment(1, PART_WEAPON, worn, -1), 0);
  ASSERT_EQ(sets().equip_equipment(3, PART_WEAPON, worn_pvp, PVP_DUNGEON), 0);

  auto group = select_group::create(platform::placeholder::make_atlas("equipment_select_action"));
  // An empty choice comes back as no list at all, not as a list of length zero, so callers test
  // the optional before using it.
  EXPECT_FALSE(group->target_vec()) << "nothing ticked";
  group->group_type()->items()[weapon]->set_select(true);
  EXPECT_FALSE(group->target_vec()) << "a type without a grade selects nothing";
  group->group_grade()->items()[grade_a]->set_select(true);
  const auto targets = group->target_vec();
  ASSERT_TRUE(targets);
  std::vector<int> indexes;
  for (const auto& item : *targets) indexes.push_back(item->inventory_index());
  // The weapon worn only in the PvP loadout goes too: the bulk jobs take it off that
  // loadout first.
  EXPECT_EQ(indexes, (std::vector<int>{free_a, worn_pvp, free_a2}));

  // Everything ticked: type by type, grade by grade.
  group->select_all();
  indexes.clear();
  const auto all = group->target_vec();
  ASSERT_TRUE(all);
  for (const auto& item : *all) indexes.push_back(item->inventory_index());
  // other_grade was added sixth but comes first, because weapons of grade 0 are gathered before
  // weapons of grade 3. The shield follows as the next type. Locked and worn stay out even with
  // every box ticked.
  EXPECT_EQ(indexes, (std::vector<int>{other_grade, free_a, worn_pvp, free_a2, other_type}));
}

TEST_F(item_actions_widgets, the_selector_leaves_unique_items) {
  // A unique grade A item and a unique wood-set piece, beside one free item.
  const int unique = inventory().add_item_using_data_index(183, false, false);
  const int wood = inventory().add_item_using_data_index(56, false, false);
  const int free_item = add(0, 0);
  for (int i : {unique, wood, free_item}) ASSERT_GE(i, 0);
  auto group = select_group::create(platform::placeholder::make_atlas("equipment_select_action"));
  group->select_all();
  const auto targets = group->target_vec();
  ASSERT_TRUE(targets);
  // The single free item shows that the selection itself worked, so the other two are missing for
  // being unique and not because the list came out empty.
  ASSERT_EQ(targets->size(), 1u);
  EXPECT_EQ((*targets)[0]->inventory_index(), free_item);
}

}  // namespace
}  // namespace vesk::equipment_screens_test
