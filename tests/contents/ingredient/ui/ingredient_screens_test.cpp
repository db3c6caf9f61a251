// The ingredient screens: the info popup (kind 12), the compose popup (kind 114) with
// its target change and compose through the confirmation, and the fire mountain's
// reward slot row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment_screens_fixture.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ingredient/logic/ingredient_manager.h"
#include "contents/ingredient/ui/ingredient_brief/ingredient_brief.h"
#include "contents/ingredient/ui/ingredient_brief/type_abstract.h"
#include "contents/ingredient/ui/ingredient_compose/ingredient_compose.h"
#include "contents/ingredient/ui/ingredient_compose/slot_group.h"
#include "contents/ingredient/ui/ingredient_compose/slot_item.h"
#include "contents/ingredient/ui/ingredient_compose/source_group.h"
#include "contents/ingredient/ui/ingredient_compose/source_item.h"
#include "contents/ingredient/ui/reward_slot/reward_slot.h"
#include "contents/ingredient/ui/reward_slot/reward_slot_group.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::crafting_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::ingredient::logic::ingredient_info_manager;
using contents::ingredient::logic::ingredient_manager;
using contents::ingredient::ui::ingredient_brief::ingredient_brief;
using contents::ingredient::ui::ingredient_compose::ingredient_compose;
using contents::ingredient::ui::reward_slot::reward_slot_group;
using json = nlohmann::json;

// Opens the ingredient popups and the reward row on the shared stage and compares their texts with
// the inventory. The inventory is a singleton, so it is emptied before and after each test: the
// slot texts are compared as exact counts and would fail on leftovers.
class ingredient_screens_test : public equipment_screens_test::equipment_screens_fixture {
 protected:
  void SetUp() override {
    equipment_screens_fixture::SetUp();
    inventory().clear();
  }
  void TearDown() override {
    inventory().clear();
    equipment_screens_fixture::TearDown();
  }
  static ingredient_info_manager& inventory() { return ingredient_info_manager::getInstance(); }
  static std::string name(int32_t in_type) { return ingredient_manager::getInstance().get_name(in_type); }
  // The sources of the three rows.
  static std::vector<int32_t> sources(const ingredient_compose& in_w) {
    // Read from top to bottom, so the result also fixes the order of the rows.
    std::vector<int32_t> out;
    for (int i = 0; i < 3; ++i) out.push_back(in_w.sources()->get_row(i)->source());
    return out;
  }
  static std::vector<std::string> slot_counts(const ingredient_compose& in_w) {
    std::vector<std::string> out;
    // The index is the ingredient type, so the list reads as the counts of types 0 to 3.
    for (int t = 0; t < 4; ++t) out.push_back(in_w.slots()->get_slot(t)->txt_count()->text());
    return out;
  }
  // Answers the confirmation that a compose opens first. The first run lets the box appear, the
  // second lets it close and the compose take effect. A failed assert leaves only this helper, so
  // the calling test goes on.
  void confirm() {
    run(700);
    auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(box && box->btn_action());
    tap(*box->btn_action()->btn());
    run(700);
  }
};

// The count is taken when the body is built: one more unit makes 12,346 in the inventory, but the
// open popup keeps 12,345.
TEST_F(ingredient_screens_test, info_popup_shows_one_type_read_once) {
  ASSERT_TRUE(inventory().take_item(2, 12345, false));
  auto w = open<ingredient_brief>(popup_enums::POPUP_INGREDIENT_BRIEF, std::any(json{{"type", 2}}));
  ASSERT_TRUE(w);
  const auto& body = w->content();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->type(), 2);
  EXPECT_EQ(body->txt_name()->text(), name(2));
  // The name and the description share the colour of the type, while the count and the help text
  // are white.
  EXPECT_EQ(body->txt_name()->color(), 0xFF9900u);
  EXPECT_EQ(body->txt_count()->text(), "보유: 12,345");
  EXPECT_EQ(body->txt_count()->color(), 0xFFFFFFu);
  EXPECT_EQ(body->txt_desc()->color(), 0xFF9900u);
  EXPECT_EQ(body->txt_help()->color(), 0xFFFFFFu);
  EXPECT_FALSE(body->txt_desc()->text().empty());
  EXPECT_NE(body->txt_desc()->text(), body->txt_help()->text());
  EXPECT_TRUE(capture("ingredient_brief_b.png"));
  ASSERT_TRUE(inventory().take_item(2, 1, false));
  run(100);
  EXPECT_EQ(body->txt_count()->text(), "보유: 12,345") << "read once when built";
  tap(*w->btn_close());
  run(700);
  EXPECT_TRUE(gone(w));

  auto other = open<ingredient_brief>(popup_enums::POPUP_INGREDIENT_BRIEF, std::any(json{{"type", 5}}));
  ASSERT_TRUE(other);
  // An unknown type still opens the popup, but no body is built, so content() has to be checked
  // before use.
  EXPECT_FALSE(other->content()) << "only the frame and the close button";
}

// The rows hold every type except the target, in rising order: target 3 gives 0, 1, 2 and target 0
// gives 1, 2, 3.
TEST_F(ingredient_screens_test, compose_popup_lists_the_other_types_and_follows_the_tapped_slot) {
  auto w = open<ingredient_compose>(popup_enums::POPUP_INGREDIENT_COMPOSE, std::any(3));
  ASSERT_TRUE(w);
  EXPECT_EQ(sources(*w), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_NE(w->txt_target()->text().find(name(3)), std::string::npos);
  EXPECT_EQ(w->sources()->get_row(0)->txt_need()->text().front(), 'x');
  EXPECT_TRUE(capture("ingredient_compose_a.png"));

  // Tapping a slot makes its type the new target of the same window, and rows and title follow
  // without reopening it.
  tap(*w->slots()->get_slot(0));
  EXPECT_EQ(w->target(), 0);
  EXPECT_EQ(sources(*w), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_NE(w->txt_target()->text().find(name(0)), std::string::npos);
}

TEST_F(ingredient_screens_test, compose_popup_with_a_negative_target_closes_at_once) {
  // Shown directly and then looked for in the manager, because the popup is expected to be closed
  // by the time 700 has run.
  popups().show(popup_enums::POPUP_INGREDIENT_COMPOSE, std::any(-1));
  run(700);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_INGREDIENT_COMPOSE));
}

TEST_F(ingredient_screens_test, compose_through_the_confirmation_redraws_the_counts) {
  ASSERT_TRUE(inventory().take_item(3, 1, false));
  auto w = open<ingredient_compose>(popup_enums::POPUP_INGREDIENT_COMPOSE, std::any(0));
  ASSERT_TRUE(w);
  // Row A -> D: without star stones nothing changes.
  const auto& row_a = w->sources()->get_row(2);
  // With target 0 the rows are 1, 2, 3, so the third one is type 3. Asserted, because the counts
  // below rest on it.
  ASSERT_EQ(row_a->source(), 3);
  EXPECT_EQ(slot_counts(*w), (std::vector<std::string>{"0", "0", "0", "1"}));
  tap(*row_a->btn_compose());
  confirm();
  // The confirmation was accepted, so it is the price that stops the compose, and the ingredient
  // must not have been taken.
  EXPECT_EQ(inventory().get_count(3), 1);
  EXPECT_EQ(slot_counts(*w), (std::vector<std::string>{"0", "0", "0", "1"}));
  // The wallet's shortage message answers; it is closed before the next try.
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON));
  popups().hide(popup_enums::POPUP_COMMON);
  run(700);

  // 60 covers the price of 50. The check after it makes sure that no old shortage message is still
  // up.
  logic::user::user_data::getInstance().star_stone_add(60, "test", false);
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_COMMON));
  // Calls the row's handler directly; the confirmation still comes up, and confirm() needs it.
  row_a->on_compose();
  confirm();
  EXPECT_EQ(inventory().get_count(3), 0);
  // The one unit of type 3 became 50 of type 0, and the open window redrew both slots.
  EXPECT_EQ(slot_counts(*w), (std::vector<std::string>{"50", "0", "0", "0"}));
  // The brackets are the ends of the tags around the number, so 50 has to be the whole coloured
  // value and 150 would not match.
  EXPECT_NE(w->txt_target()->text().find(">50<"), std::string::npos) << w->txt_target()->text();
}

TEST_F(ingredient_screens_test, reward_row_counts_dims_and_shakes_its_slots) {
  // Removes slot positions left by other tests, so the ones read below come from this row.
  ingredient_manager::getInstance().clear();
  auto row = reward_slot_group::create();
  row->set_position(100, 40);
  stage_->add_child(row);
  EXPECT_FALSE(row->visible());
  // The row reports its slot positions to the manager once frames have run, even though it is
  // still hidden.
  run(20);
  for (int32_t t = 0; t < 4; ++t) {
    const auto pos = ingredient_manager::getInstance().get_pos_info(t);
    ASSERT_TRUE(pos);
    // Stage coordinates, 70 apart from the row's own x of 100: slot 3 lies at 310.
    EXPECT_DOUBLE_EQ(pos->x, 100 + 70 * t) << t;
    EXPECT_DOUBLE_EQ(pos->y, 40) << t;
  }
  auto b = row->get_slot(2);
  ASSERT_TRUE(b && b->img_pic());
  // A slot with nothing in it is dimmed to 0.3; the first amount brings it to full strength.
  EXPECT_FLOAT_EQ(b->img_pic()->alpha(), 0.3f);
  EXPECT_TRUE(row->add_count(2, 3));
  EXPECT_EQ(b->txt_count()->text(), "3");
  EXPECT_FLOAT_EQ(b->img_pic()->alpha(), 1.0f);
  // An amount of 0 and a type without a slot are both refused, and the count stays at 3.
  EXPECT_FALSE(row->add_count(2, 0));
  EXPECT_FALSE(row->add_count(4, 1));
  EXPECT_EQ(b->count(), 3);

  // The manager passes on type 7 and reports success, but no slot answers to it.
  EXPECT_TRUE(ingredient_manager::getInstance().shake(7));
  for (int32_t t = 0; t < 4; ++t) EXPECT_FALSE(row->get_slot(t)->shaker()->is_playing()) << t;
  EXPECT_TRUE(ingredient_manager::getInstance().shake(2));
  EXPECT_TRUE(b->shaker()->is_playing());
  row->show();
  // Runs 400, twice the length of the shake, so that it has ended for certain.
  run(400);
  EXPECT_FALSE(b->shaker()->is_playing()) << "0.2 s of frames";
  EXPECT_TRUE(capture("ingredient_reward_slots.png"));

  // Brings back both the text and the dimming, so the row can be used for another round.
  EXPECT_TRUE(row->reset());
  for (int32_t t = 0; t < 4; ++t) {
    EXPECT_EQ(row->get_slot(t)->txt_count()->text(), "0");
    EXPECT_FLOAT_EQ(row->get_slot(t)->img_pic()->alpha(), 0.3f);
  }
  // The test put the row on the stage itself, so it also takes it down before the fixture does.
  row->dispose();
}

}  // namespace
}  // namespace vesk::crafting_screens_test
