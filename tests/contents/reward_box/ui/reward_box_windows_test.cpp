// The reward box windows: the inventory (18) with its grid, label, purchase and opening
// taps, the detail of a box counting down (29) and the result popups (38, 45).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "contents/reward_box/reward_box_fixture.h"
#include "contents/reward_box/ui/reward_box_brief/reward_box_brief.h"
#include "contents/reward_box/ui/reward_box_inven/list/item.h"
#include "contents/reward_box/ui/reward_box_inven/list/list.h"
#include "contents/reward_box/ui/reward_box_inven/reward_box_inven.h"
#include "contents/reward_box/ui/reward_box_reward/reward_box_reward.h"
#include "contents/reward_box/ui/reward_box_reward_multi/list/list.h"
#include "contents/reward_box/ui/reward_box_reward_multi/reward_box_reward_multi.h"
#include "contents/reward_box/ui/reward_pic/reward_pic_factory.h"
#include "logic/services/dungeon_service.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/equipment_fixture.h"
#include "support/layout_check.h"
#include "support/popup_kinds.h"
#include "support/server/net_test_env.h"
#include "ui/common/list_obj.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using ::vesk::obj::reward::logic::reward_data;
using ::vesk::ui::popup::gpu::popup_manager;
namespace rb = contents::reward_box::ui;

// Two kinds share an atlas: the detail of a box and the single reward both draw from
// reward_box_brief, while reward_box_reward belongs to the popup for several rewards.
TEST(reward_box_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(popup_enums::POPUP_REWARD_BOX_INVEN, rb::reward_box_inven::reward_box_inven,
                      "contents/reward_box_inven/reward_box_inven"),
      VESK_POPUP_KIND(popup_enums::POPUP_REWARD_BOX_BRIEF, rb::reward_box_brief::reward_box_brief,
                      "contents/reward_box_brief/reward_box_brief"),
      VESK_POPUP_KIND(popup_enums::POPUP_REWARD_BOX_REWARD, rb::reward_box_reward::reward_box_reward,
                      "contents/reward_box_brief/reward_box_brief"),
      VESK_POPUP_KIND(popup_enums::POPUP_REWARD_BOX_REWARD_MULTI, rb::reward_box_reward_multi::reward_box_reward_multi,
                      "contents/reward_box_reward/reward_box_reward"),
  });
}

// Runs without going online, which showing boxes and asking questions do not need; the tests that
// really open a box use reward_box_result_test below.
class reward_box_windows_test : public reward_box_fixture {};

TEST_F(reward_box_windows_test, only_gold_star_stones_and_equipment_have_a_reward_picture) {
  using rb::reward_pic::reward_pic_factory;
  for (const auto& [type, has] :
       std::vector<std::pair<int, bool>>{{0, true}, {2, true}, {3, true}, {1, true}, {12, false}, {7, false}}) {
    // Type 12 is a card and takes its card type, 4, as the index; the other types get index 0.
    const reward_data r(type, type == 12 ? 4 : 0, 30);
    EXPECT_EQ(reward_pic_factory::make(&r) != nullptr, has) << type;
  }
  EXPECT_FALSE(reward_pic_factory::make(nullptr));
  EXPECT_EQ(reward_pic_factory::symbol_name(0), "");
  EXPECT_EQ(reward_pic_factory::symbol_name(4), "equipment/symbol/set");
}

TEST_F(reward_box_windows_test, the_inventory_shows_boxes_free_and_locked_slots_and_opens_a_box_detail) {
  // Three boxes in slots 0 to 2, two waiting and one ready. That gives 3/12, makes slot 3 the
  // first free one and leaves slot 0 counting down.
  add_boxes(1, 2, false);
  add_boxes(0, 1, true);
  auto inven = open_kind<rb::reward_box_inven::reward_box_inven>(popup_enums::POPUP_REWARD_BOX_INVEN);
  auto grid = inven->grid();
  ASSERT_TRUE(grid);
  // The grid has a cell for every slot up to the highest capacity, 120, even while the capacity is
  // 12; the cells past it are shown locked.
  EXPECT_EQ(grid->item_count(), 120u);
  EXPECT_EQ(inven->txt_capacity()->text(), "3/12");
  // Prices show the star stone picture, the open-all buttons their box pictures.
  EXPECT_EQ(inven->btn_add_max_count()->text(), "보관함 6칸 추가");
  EXPECT_EQ(inven->txt_add_price()->text(), "100");
  ASSERT_TRUE(inven->img_add_price() && inven->img_add_price()->get_texture());
  EXPECT_EQ(inven->btn_open_all_d()->text(), "모두 열기");
  EXPECT_EQ(inven->btn_open_all_c()->text(), "모두 열기");
  EXPECT_TRUE(inven->img_open_all_d() && inven->img_open_all_d()->get_texture());
  EXPECT_TRUE(inven->img_open_all_c() && inven->img_open_all_c()->get_texture());
  auto first = grid->get_concrete_item(0);
  ASSERT_TRUE(first && first->info());
  // Opening took 0.7 s of the 3600.
  EXPECT_EQ(first->txt_time()->text(), "59:59");
  // The edges between the three states: slot 3 is free, slot 11 is the last of the 12 unlocked
  // slots and slot 12 the first locked one.
  EXPECT_FALSE(grid->get_concrete_item(3)->info());
  EXPECT_TRUE(grid->get_concrete_item(11)->is_enable());
  EXPECT_FALSE(grid->get_concrete_item(12)->is_enable());
  EXPECT_TRUE(capture("reward_box_inven.png"));
  ASSERT_TRUE(inven->img_bg() && inven->btn_close());
  EXPECT_TRUE(vesk::test::lies_within(*inven->btn_close(), *inven->img_bg())) << "the close button inside the frame";
  // The next tick counts down.
  run(1100);
  // About 3600 - 0.7 - 1.1 = 3598.2 s are left, cut to 3598, which is 59:58.
  EXPECT_EQ(first->txt_time()->text(), "59:58");
  tap(*first->img_box());
  run(700);
  auto brief = std::dynamic_pointer_cast<rb::reward_box_brief::reward_box_brief>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_REWARD_BOX_BRIEF));
  ASSERT_TRUE(brief);
  EXPECT_EQ(brief->index(), 0);
  // Some 2.5 s have gone by, but the sixtieth minute has begun, so the price is still 60 × 5 =
  // 300.
  EXPECT_EQ(brief->cost(), 300);
  EXPECT_EQ(brief->btn_direct_open()->text(), "바로 열기");
  EXPECT_EQ(brief->txt_price()->text(), "300");
  EXPECT_TRUE(brief->img_price() && brief->img_price()->get_texture());
  // Stops at the first digit of the seconds, so the test does not depend on the exact second at
  // which the text was written.
  EXPECT_NE(brief->txt_desc()->text().find("59:5"), std::string::npos) << brief->txt_desc()->text();
  // No advert can be shown here: the advert button says so rather than offering the cut.
  ASSERT_TRUE(brief->btn_ad());
  EXPECT_EQ(brief->btn_ad()->text(), "광고 이용 불가");
  EXPECT_FALSE(brief->btn_ad()->enabled());
  EXPECT_TRUE(capture("reward_box_brief.png"));
  // The advert's cut shows on the next tick.
  // A desktop shows no adverts: the header and the advert button say so, greyed.
  EXPECT_EQ(brief->txt_sub()->text(), "이 기기에서는 광고를 볼 수 없습니다.");
  EXPECT_FALSE(brief->btn_ad()->enabled());
  EXPECT_EQ(brief->btn_ad()->text(), "광고 이용 불가");
  // Called on the manager because the advert button is off here. The run is longer than a second
  // so that the detail ticks: about 1796 s are left, 30 started minutes, which is 150.
  ASSERT_TRUE(manager().cooltime_reduce_after_ad(0));
  run(1100);
  EXPECT_EQ(brief->cost(), 150);
  EXPECT_EQ(brief->txt_price()->text(), "150") << "the button follows the time";
  // The question names the price the opening takes.
  brief->on_direct_open();
  run(700);
  auto ask = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(ask && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  // The same 150 as on the button: the 0.7 s run for the question stays within the same started
  // minute.
  EXPECT_EQ(ask->txt_desc()->text(), "스타스톤 150개를 사용하여 상자를 바로 여시겠습니까?");
  EXPECT_TRUE(capture("reward_box_direct_open_confirm.png"));
}

// More ready boxes than free equipment slots: the question names the equipment
// inventory, not the box storage.
TEST_F(reward_box_windows_test, opening_all_past_the_equipment_room_asks_about_the_equipment_inventory) {
  add_boxes(0, 3, true);
  auto& grants = contents::equipment::api::inventory_grants();
  test::load_equipment_tables();
  while (grants.max_count() - grants.total_size() > 2) ASSERT_GE(grants.add_item_forced(1), 0);
  // The loop has left two equipment slots free for three ready boxes, each of which may hold
  // equipment. Its assertion ends the test when an item is refused, so the loop cannot run
  // forever.
  auto inven = open_kind<rb::reward_box_inven::reward_box_inven>(popup_enums::POPUP_REWARD_BOX_INVEN);
  inven->on_open_all(0);
  run(700);
  auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(box && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_NE(box->txt_desc()->text().find("장비 인벤토리"), std::string::npos) << box->txt_desc()->text();
  EXPECT_EQ(inventory().count(), 3) << "nothing opens before the answer";
  // The equipment inventory is a singleton that outlives this test, so the items added above are
  // removed for the tests after it.
  contents::equipment::logic::info::equipment_info_manager::getInstance().reset(false);
}

TEST_F(reward_box_windows_test, a_box_added_while_the_inventory_is_open_shows_at_once) {
  auto inven = open_kind<rb::reward_box_inven::reward_box_inven>(popup_enums::POPUP_REWARD_BOX_INVEN);
  EXPECT_EQ(inven->txt_capacity()->text(), "0/12");
  add_boxes(0, 1, false);
  // Runs without moving the clock, so the box has to appear through the change itself and not
  // through the one-second countdown.
  run(0);
  EXPECT_EQ(inven->txt_capacity()->text(), "1/12");
  EXPECT_TRUE(inven->grid()->get_concrete_item(0)->info());
}

// The inventory's join opens the brief of the box whose picture was tapped, not of the first
// box, which is the one the join answers for.
TEST_F(reward_box_windows_test, a_boxs_picture_opens_the_brief_of_the_box_tapped_through_the_inventorys_join) {
  add_boxes(1, 2, false);
  auto inven = open_kind<rb::reward_box_inven::reward_box_inven>(popup_enums::POPUP_REWARD_BOX_INVEN);
  auto second = inven->grid()->get_concrete_item(1);
  ASSERT_TRUE(second && second->info() && second->img_box());
  // The two boxes need different indices, or a detail opened for the first box would pass the
  // check at the end.
  ASSERT_NE(second->info()->index(), inven->grid()->get_concrete_item(0)->info()->index());
  tap(*second->img_box());
  run(700);
  auto brief = std::dynamic_pointer_cast<rb::reward_box_brief::reward_box_brief>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_REWARD_BOX_BRIEF));
  ASSERT_TRUE(brief && popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_BOX_BRIEF));
  EXPECT_EQ(brief->index(), second->info()->index());
}

TEST_F(reward_box_windows_test, a_detail_of_a_ready_box_closes_at_once) {
  add_boxes(0, 1, true);
  // The argument is the index of the box. Box 0 is ready, so there is no wait to show or to buy
  // off, and the detail closes within the run.
  popup_manager::getInstance().show(popup_enums::POPUP_REWARD_BOX_BRIEF, std::any(0));
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_BOX_BRIEF));
}

// The rewards are really received here, so the set-up goes online after the base set-up. Stage 25
// gives a box's gold a value, as in the opening tests.
class reward_box_result_test : public reward_box_fixture {
 protected:
  void SetUp() override {
    reward_box_fixture::SetUp();
    test::go_online();
    (void)logic::services::dungeons().set_current_stage(20, 25, false);
  }
};

TEST_F(reward_box_result_test, tapping_a_ready_box_shows_its_single_reward_with_the_next_box_button) {
  add_boxes(1, 2, true);
  auto inven = open_kind<rb::reward_box_inven::reward_box_inven>(popup_enums::POPUP_REWARD_BOX_INVEN);
  // Two draws for each of the two boxes: 0.99 picks star stones and 0.5 places the amount, so both
  // results are single rewards.
  set_rolls({0.99, 0.5, 0.99, 0.5});  // star stones
  // A ready box opens straight to its reward, without the detail that a waiting box shows.
  tap(*inven->grid()->get_concrete_item(0)->img_box());
  run(700);
  auto result = std::dynamic_pointer_cast<rb::reward_box_reward::reward_box_reward>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_REWARD_BOX_REWARD));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->next_box());
  EXPECT_TRUE(result->btn_next()->visible());
  EXPECT_EQ(result->btn_next()->text(), "다음 상자 열기") << "the button opens the next box";
  EXPECT_TRUE(result->reward_pic());
  EXPECT_TRUE(capture("reward_box_reward.png"));
  // The grid under the result has lost the opened box.
  EXPECT_EQ(inven->txt_capacity()->text(), "1/12");
  // The same popup object is read again afterwards: it has moved on to the second box, and with
  // none left the button is hidden.
  tap(*result->btn_next());
  run(700);
  EXPECT_FALSE(result->next_box());
  EXPECT_FALSE(result->btn_next()->visible());
  EXPECT_EQ(inventory().count(), 0);
}

TEST_F(reward_box_result_test, several_rewards_show_merged_rows_in_popup_45) {
  // The gold and card objects are each listed twice below, as the same pointers. Merging has to
  // sum into other objects: adding into the received gold would change its 1200, which is checked
  // at the end.
  auto gold = std::make_shared<reward_data>(2, 0, 1200);
  auto card = std::make_shared<reward_data>(12, 4, 1);
  auto stones = std::make_shared<reward_data>(1, 0, 7);
  contents::reward_box::logic::reward_box_result arg{{gold, card, gold, card, stones}, 1};
  auto multi = open_kind<rb::reward_box_reward_multi::reward_box_reward_multi>(
      popup_enums::POPUP_REWARD_BOX_REWARD_MULTI, std::any(arg));
  const auto& rows = multi->merged();
  // Five rewards become three rows, ordered by type although the list begins with gold: 7 star
  // stones (type 1), 1200 + 1200 gold (type 2) and two cards (type 12).
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->type(), 1);
  EXPECT_EQ(rows[1]->type(), 2);
  EXPECT_EQ(rows[1]->value(), 2400);
  EXPECT_EQ(rows[2]->value(), 2);
  EXPECT_EQ(gold->value(), 1200);  // the received list stays as it was
  EXPECT_TRUE(capture("reward_box_reward_multi.png"));
}

// Popup 45 from the top: the title, the box standing centred on its slot frame, the rows
// and the confirm button centred at the foot, each below the one before and clear of
// each other.
TEST_F(reward_box_result_test, popup_45_stands_its_box_on_the_slot_between_the_title_and_the_rows) {
  using multi_t = rb::reward_box_reward_multi::reward_box_reward_multi;
  contents::reward_box::logic::reward_box_result arg{
      {std::make_shared<reward_data>(2, 0, 1200), std::make_shared<reward_data>(1, 0, 7)}, 0};
  auto multi = open_kind<multi_t>(popup_enums::POPUP_REWARD_BOX_REWARD_MULTI, std::any(arg));
  ASSERT_TRUE(multi && multi->img_slot() && multi->img_box() && multi->txt_title() && multi->list_obj());
  // The bounds below are taken in the coordinates of this one parent, so they can be compared with
  // each other and with WIDTH and HEIGHT.
  const auto* group = multi->img_box()->parent();
  // Child indices give a drawing order among siblings, the lower one behind, so both pictures must
  // share a parent before their indices are compared.
  ASSERT_EQ(multi->img_slot()->parent(), group);
  EXPECT_TRUE(multi->img_slot()->visible());
  EXPECT_LT(group->get_child_index(multi->img_slot().get()), group->get_child_index(multi->img_box().get()))
      << "the frame behind the box";
  const auto slot = multi->img_slot()->get_bounds(group);
  const auto box = multi->img_box()->get_bounds(group);
  EXPECT_FLOAT_EQ(box.width, multi_t::BOX);
  // Centres are compared rather than edges, since the slot frame and the box need not be the same
  // size.
  EXPECT_FLOAT_EQ(slot.x + slot.width / 2, box.x + box.width / 2);
  EXPECT_FLOAT_EQ(slot.y + slot.height / 2, box.y + box.height / 2);
  EXPECT_FLOAT_EQ(box.x + box.width / 2, multi_t::WIDTH / 2);
  const auto title = multi->txt_title()->get_bounds(group);
  const auto list = multi->list_obj()->get_bounds(group);
  const auto confirm = multi->btn_confirm()->btn()->get_bounds(group);
  // Checks the vertical order as a chain of title, slot, list and confirm button; edges may touch
  // but not cross.
  EXPECT_LE(title.bottom(), slot.y);
  EXPECT_LE(slot.bottom(), list.y);
  EXPECT_LE(list.bottom(), confirm.y);
  EXPECT_FLOAT_EQ(confirm.x + confirm.width / 2, multi_t::WIDTH / 2);
  EXPECT_LE(confirm.bottom(), multi_t::HEIGHT);
  // Compared with an empty list rather than by its size, so a failure prints the overlaps found.
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*multi, nullptr)), std::vector<std::string>{});
  EXPECT_TRUE(capture("reward_box_reward_multi_layout.png"));
}

}  // namespace
}  // namespace vesk::popups_test
