// The dungeon result popup (kind 9): its texts and reward row, the challenge with a free
// or a paid entry, and the way back to the world lobby.
#include "contents/dungeon/ui/dungeon_result/dungeon_result.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_item.h"
#include "contents/equipment/ui/brief/equipment_brief_not_have.h"
#include "contents/ingredient/ui/ingredient_brief/ingredient_brief.h"
#include "contents/material/ui/material_brief/material_brief.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/fake_services.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_cooltime_manager;
using contents::dungeon::logic::dungeon_manager;
using contents::dungeon::ui::dungeon_result::dungeon_result;
using contents::dungeon::ui::dungeon_result::obj::reward_group;
using nlohmann::json;
using ui::popup::gpu::popup_manager;

// Builds one reward record as the popup takes it: t is the kind of reward, i the index within that
// kind and v the amount. Kind 2 has no detail window, so the tests also use it as the reward that
// joins nothing.
json gold(double in_value) { return json{{"t", 2}, {"i", 0}, {"v", in_value}}; }

// Opens the popup through dungeon_manager and watches the two hub events by which it leaves:
// exit_ingame for the lobby and EVENT_NEXT_STAGE for another run. Comparing both counts tells
// which way was taken and that it was taken once.
class dungeon_result_popup : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)contents::dungeon::logic::dungeon_info_manager::getInstance().reset();
    listen_hub(dungeon_result::EVENT_NEXT_STAGE);
    listen_hub("exit_ingame");
  }
  void TearDown() override {
    // The popup manager is a singleton that outlives a test, so a window left open could carry
    // over into the next one. The hiding and its run come before the base teardown, while the
    // fixture's stage still stands.
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  std::shared_ptr<dungeon_result> open(int32_t in_dungeon, const json& in_rewards, int32_t in_act,
                                       bool in_is_clear = true) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void. A
    // failure therefore does not stop here, and callers test the returned pointer themselves.
    EXPECT_TRUE(dungeon_manager::getInstance().show_result(in_dungeon, in_rewards, in_act, in_is_clear));
    run(0);
    // Fetched before the longer run, so the caller holds the window even if it closes meanwhile.
    // The cast gives null when nothing is registered under this kind or when the window is of
    // another type.
    auto w = std::dynamic_pointer_cast<dungeon_result>(registered(popup_enums::POPUP_DUNGEON_RESULT));
    run(700);
    return w;
  }
  // The price of goods 28 that the shop would answer.
  static void price_goods_28(double in_price) {
    // The price is captured by value because the fake keeps the lambda after this function
    // returns. Any goods other than 28 answer nullopt, which stands for a missing goods row.
    test::fake<test::fake_shop>().on_calc_product_cost_info = [in_price](int32_t in_goods) {
      return in_goods == 28 ? std::optional(std::make_pair(1, in_price)) : std::nullopt;
    };
  }
};

// A run lost in its first act: the title names no act, the word says lost and the
// empty reward row says that nothing was earned.
TEST_F(dungeon_result_popup, a_run_lost_in_its_first_act_says_so) {
  // An empty array is still a reward list, so the window stays open; a list that is absent
  // altogether closes it, as a later test shows. Act 0 leaves the act out of the title, where act
  // 3 would add "3막".
  auto w = open(25, json::array(), 0, false);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_title()->text(), "불의 산 결과");
  EXPECT_EQ(w->txt_outcome()->text(), "패배...");
  EXPECT_TRUE(w->rewards()->items().empty());
  EXPECT_TRUE(w->txt_no_reward()->visible());
  EXPECT_FALSE(w->txt_no_reward()->text().empty());
  EXPECT_TRUE(capture("dungeon_result_popup_lost.png"));
}

// Checks the row of two inside the real window, then drives a free-standing reward_group through
// the other sizes and the empty, null and partly null lists.
TEST_F(dungeon_result_popup, shows_the_run_and_lays_out_the_reward_row) {
  auto w = open(25, json::array({gold(1500), json{{"t", 1}, {"i", 0}, {"v", 30}}}), 3);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_title()->text(), "불의 산 3막 결과");
  EXPECT_EQ(w->txt_reward()->text(), "불의 산 보상");
  EXPECT_EQ(w->txt_outcome()->text(), "승리!");
  EXPECT_FALSE(w->txt_no_reward()->visible());
  ASSERT_EQ(w->rewards()->items().size(), 2u);
  // Items stand 116 apart and are centred on x 287, so the first one is at 287 - 58 * (n - 1). For
  // two items that gives 287 - 58 = 229, and the second follows at 229 + 116 = 345.
  EXPECT_FLOAT_EQ(w->rewards()->items()[0]->x(), 229);
  EXPECT_FLOAT_EQ(w->rewards()->items()[1]->x(), 345);
  // Searches for the amount instead of comparing the whole text; 1500 has to appear with its
  // thousands separator.
  EXPECT_NE(w->rewards()->items()[0]->txt()->text().find("1,500"), std::string::npos);
  EXPECT_EQ(w->btn_challenge()->title(), "다시 도전");
  EXPECT_TRUE(capture("dungeon_result_popup.png"));
  // A tap outside the frame does nothing.
  tap_at(5, 5);
  run(700);
  EXPECT_FALSE(gone(w));

  struct row {
    std::size_t n;
    std::vector<float> xs;
    float text_width;
  };
  // The same centring gives 287 for one item and 287 - 116 = 171 for the first of three. A lone
  // item has a text 300 wide, while in a row of three the width is 114, just inside the 116 step,
  // so neighbouring texts do not run into each other.
  const row rows[] = {{1, {287}, 300}, {3, {171, 287, 403}, 114}};
  // One group serves both sizes, so the loop also shows that a refresh replaces the old items:
  // after the row of one, the row of three holds three items and not four.
  auto group = reward_group::create(nullptr);
  for (const auto& r : rows) {
    json list = json::array();
    for (std::size_t i = 0; i < r.n; ++i) list.push_back(gold(10));
    ASSERT_TRUE(group->refresh(&list));
    ASSERT_EQ(group->items().size(), r.n);
    for (std::size_t i = 0; i < r.n; ++i) EXPECT_FLOAT_EQ(group->items()[i]->x(), r.xs[i]);
    EXPECT_FLOAT_EQ(group->items()[0]->txt()->width(), r.text_width);
  }
  // The group still holds three items here. The refresh has to clear them as well as return false,
  // or rewards of an earlier list would stay on show.
  const json empty = json::array();
  EXPECT_FALSE(group->refresh(&empty));
  EXPECT_TRUE(group->items().empty());
  EXPECT_FALSE(group->refresh(nullptr));
  // Two entries give one item, so an item's index can differ from the index of its entry in the
  // list.
  const json with_null = json::array({nullptr, gold(5)});
  EXPECT_TRUE(group->refresh(&with_null));
  EXPECT_EQ(group->items().size(), 1u) << "a null entry makes no item";
}

// A touch on a reward's icon opens its detail window through the window's join of the icon,
// with the tapped reward's argument; a reward with no detail joins nothing, and the row taken
// out of the window opens nothing.
TEST_F(dungeon_result_popup, a_touch_on_a_reward_opens_its_detail_through_the_windows_join) {
  using contents::equipment::ui::brief::equipment_brief_not_have;
  using contents::ingredient::ui::ingredient_brief::ingredient_brief;
  using contents::material::ui::material_brief::material_brief;
  auto& popups = popup_manager::getInstance();
  struct row {
    json reward;
    int kind;  // -1: no detail
    // The opened window shows the tapped reward.
    std::function<bool()> shows_it;
  };
  // The lambdas look the window up when called, not when the table is built, since no detail
  // window is open yet. The row of kind 19 checks just that its window opens. The gold has an
  // empty function, which the loop tests before calling.
  const row rows[] = {
      {json{{"t", 8}, {"i", 3}, {"v", 2}}, popup_enums::POPUP_MATERIAL_BRIEF,
       [&] {
         auto b = std::dynamic_pointer_cast<material_brief>(popups.get_popup(popup_enums::POPUP_MATERIAL_BRIEF));
         return b && b->txt_name()->text() == logic::services::materials().get_name(3);
       }},
      {json{{"t", 19}, {"i", 0}, {"v", 5}}, popup_enums::POPUP_RING_PET_MATERIAL_BRIEF, [] { return true; }},
      {json{{"t", 6}, {"i", 2}, {"v", 1}}, popup_enums::POPUP_INGREDIENT_BRIEF,
       [&] {
         auto b = std::dynamic_pointer_cast<ingredient_brief>(popups.get_popup(popup_enums::POPUP_INGREDIENT_BRIEF));
         return b && b->shown_type() == 2;
       }},
      {json{{"t", 5}, {"i", 12}, {"v", 1}}, popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE,
       [&] {
         auto b = std::dynamic_pointer_cast<equipment_brief_not_have>(
             popups.get_popup(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE));
         return b && b->equipment_index() == 12;
       }},
      {gold(100), -1, nullptr}};
  // The list is filled in the order of the table, so items()[i] belongs to rows[i] in the loop
  // below.
  json list = json::array();
  for (const auto& r : rows) list.push_back(r.reward);
  auto w = open(27, list, 1);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->rewards()->items().size(), std::size(rows));
  // Five rewards give four openers.
  EXPECT_EQ(w->openers().size(), std::size(rows) - 1) << "the gold joins nothing";
  // The sign is tested first because -1 cast to unsigned would ask the manager for a huge kind
  // number.
  const auto is_shown = [&](int in_kind) { return in_kind >= 0 && popups.is_show(static_cast<unsigned>(in_kind)); };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    tap(*w->rewards()->items()[i]->img_slot());
    run(700);
    // Exactly the tapped reward's window may be open. For the gold, with kind -1, this means that
    // all four detail windows are closed.
    for (const auto& other : rows) {
      if (other.kind >= 0) {
        EXPECT_EQ(is_shown(other.kind), other.kind == rows[i].kind) << other.kind;
      }
    }
    if (rows[i].shows_it) {
      EXPECT_TRUE(rows[i].shows_it());
    }
    if (i == 0) {
      EXPECT_TRUE(capture("dungeon_result_material_detail.png"));
    }
    // Closed before the next tap; otherwise this window would still count as shown in the next
    // round's check.
    if (rows[i].kind >= 0) popups.hide(static_cast<unsigned>(rows[i].kind));
    run(700);
  }
  EXPECT_FALSE(gone(w));

  // The local pointer keeps the row alive once it leaves the window. Putting it on a layer of its
  // own leaves the icons there to be tapped, so what is missing is the window around them and not
  // the touch.
  auto row_out = w->rewards();
  row_out->remove_from_parent();
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, row_out);
  for (const auto& item : row_out->items()) tap(*item->img_slot());
  run(700);
  for (const auto& r : rows) EXPECT_FALSE(is_shown(r.kind)) << r.kind;
  // The layer manager is a singleton too, so the row is taken off its layer before the test ends.
  row_out->remove_from_parent();
}

// A refresh joins an icon only where no earlier icon at its place opened the same window; a
// join whose place now shows another window's icon, or none, answers no button.
TEST_F(dungeon_result_popup, a_refresh_joins_each_place_and_window_once) {
  // The callback stands in for the window and collects the joins. A join's button() and arg() are
  // asked anew at each call, so a join recorded early answers for whatever the row shows now.
  std::vector<reward_group::icon_join> joins;
  auto group = reward_group::create(nullptr, [&](reward_group::icon_join in_join) { joins.push_back(in_join); });
  const json material = json{{"t", 8}, {"i", 3}, {"v", 2}};
  const json ingredient = json{{"t", 6}, {"i", 1}, {"v", 1}};
  const json first = json::array({material, gold(5)});
  ASSERT_TRUE(group->refresh(&first));
  ASSERT_TRUE(group->refresh(&first));
  ASSERT_EQ(joins.size(), 1u) << "the same icon at the same place is joined once";
  EXPECT_EQ(joins[0].opens, static_cast<unsigned>(popup_enums::POPUP_MATERIAL_BRIEF));
  EXPECT_EQ(joins[0].name, group->items()[0]->join_name());
  // The button is the icon's image, or the item itself when it has no image. The casts bring both
  // arms of the conditional to one pointer type.
  EXPECT_EQ(joins[0].button(), group->items()[0]->img_slot()
                                   ? std::static_pointer_cast<platform::display_object>(group->items()[0]->img_slot())
                                   : std::static_pointer_cast<platform::display_object>(group->items()[0]));
  // any_cast throws on a wrong type, so this checks that the argument is an int32_t as well as its
  // value.
  EXPECT_EQ(std::any_cast<int32_t>(joins[0].arg()), 3);

  // The material moves from place 0 to place 1 and an ingredient takes its old place. Both pairs
  // of place and window are new, so two joins follow the first one: 1 + 2 = 3.
  const json second = json::array({ingredient, material});
  ASSERT_TRUE(group->refresh(&second));
  ASSERT_EQ(joins.size(), 3u);
  EXPECT_EQ(joins[0].button(), nullptr) << "place 0 now shows an ingredient";
  EXPECT_FALSE(joins[0].arg().has_value());
  EXPECT_EQ(joins[1].opens, static_cast<unsigned>(popup_enums::POPUP_INGREDIENT_BRIEF));
  // The ingredient window takes a json object with the type, where the material window takes the
  // bare index.
  EXPECT_EQ(std::any_cast<json>(joins[1].arg()), (json{{"type", 1}}));
  EXPECT_EQ(joins[2].opens, static_cast<unsigned>(popup_enums::POPUP_MATERIAL_BRIEF));
  EXPECT_NE(joins[2].button(), nullptr);
  // Both joins open the material window, so the name has to tell the places apart.
  EXPECT_NE(joins[2].name, joins[0].name) << "a place of its own";
  const json none = json::array();
  // Joins are not withdrawn when the row empties; they stay recorded and answer null.
  EXPECT_FALSE(group->refresh(&none));
  for (const auto& j : joins) EXPECT_EQ(j.button(), nullptr) << j.name;
}

// Shown straight through the popup manager, because show_result takes a reward list and the
// argument here has none. show still returns true, and the window then closes by itself with one
// exit_ingame.
TEST_F(dungeon_result_popup, without_a_reward_list_it_closes_at_once_towards_the_lobby) {
  ASSERT_TRUE(
      popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_RESULT, json{{"dungeon_index", 27}, {"act", 1}}));
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_RESULT));
  EXPECT_EQ(hub_count("exit_ingame"), 1);
  EXPECT_EQ(hub_count(dungeon_result::EVENT_NEXT_STAGE), 0);
}

TEST_F(dungeon_result_popup, an_empty_row_still_works_and_the_world_button_wins_over_a_later_challenge) {
  auto w = open(27, json::array(), 1);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->rewards()->items().empty());
  // Both taps come before any time runs, so the second one arrives while the window is still
  // closing. The first choice has to hold, or the game would be told to leave and to start a run
  // at once.
  tap(*w->btn_world()->btn());
  tap(*w->btn_challenge()->btn()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(hub_count("exit_ingame"), 1);
  EXPECT_EQ(hub_count(dungeon_result::EVENT_NEXT_STAGE), 0);
}

// The back key ends in the same event as the world button, sent once.
TEST_F(dungeon_result_popup, the_back_key_leads_to_the_lobby) {
  auto w = open(25, json::array({gold(10)}), 2);
  back_key();
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(hub_count("exit_ingame"), 1);
}

// The price line is white and stands left-aligned right of the star stone; without a
// goods row for the paid entry it keeps what it showed.
TEST_F(dungeon_result_popup, the_price_line_stands_beside_the_star_stone_and_survives_a_missing_goods_row) {
  // Set before opening, because the window reads the price as it opens.
  price_goods_28(200);
  auto w = open(27, json::array({gold(10)}), 2);
  ASSERT_TRUE(w);
  const auto& btn = *w->btn_challenge();
  ASSERT_TRUE(btn.txt_cost());
  EXPECT_EQ(btn.txt_cost()->color(), 0xFFFFFFu);
  EXPECT_EQ(btn.txt_cost()->halign(), platform::h_align::left);
  EXPECT_GE(btn.txt_cost()->x(), contents::dungeon::ui::dungeon_result::obj::btn_challenge::ICON_X +
                                     contents::dungeon::ui::dungeon_result::obj::btn_challenge::ICON_W);
  // From here no goods have a row. set_info still succeeds, and the line keeps the 200 it read at
  // opening instead of going blank or to zero.
  test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t) { return std::nullopt; };
  ASSERT_TRUE(w->btn_challenge()->set_info(-1, 0, 5));
  EXPECT_EQ(btn.cost_text(), "200");
  EXPECT_TRUE(btn.is_price_shown());
}

// Goes through the paid entry twice, first with too little in the wallet and then with enough, to
// show that a refused payment leaves the window usable for another try.
TEST_F(dungeon_result_popup, a_challenge_without_free_entries_confirms_the_price_first) {
  price_goods_28(200);
  auto w = open(27, json::array({gold(10)}), 2);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->btn_challenge()->cost_text(), "200") << "offline: free entries never count";
  EXPECT_TRUE(w->btn_challenge()->is_price_shown());
  // A counter answer while open refreshes the cost line.
  ASSERT_TRUE(dungeon_cooltime_manager::getInstance().set_info(0, 5, 100));
  EXPECT_EQ(w->btn_challenge()->cost_text(), "200");

  tap(*w->btn_challenge()->btn()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(capture("dungeon_result_confirm.png"));
  EXPECT_EQ(confirm->txt_title()->text(), "보스 던전");
  EXPECT_NE(confirm->txt_desc()->text().find("200"), std::string::npos);
  // Short of the price: the result stays open.
  int shortages = 0;
  // Counts the call and returns true in one expression, since the counter is at least 1 after the
  // increment.
  test::fake<test::fake_shop>().on_show_cost_shortage_popup = [&shortages](int32_t) { return ++shortages > 0; };
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_EQ(shortages, 1);
  EXPECT_FALSE(gone(w));
  EXPECT_EQ(hub_count(dungeon_result::EVENT_NEXT_STAGE), 0);
  // With the price in the wallet the confirmation goes on to a new run.
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  tap(*w->btn_challenge()->btn()->btn());
  run(700);
  // Fetched again, because the second tap asks for a new confirmation.
  confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(hub_count(dungeon_result::EVENT_NEXT_STAGE), 1);
  EXPECT_EQ(hub_count("exit_ingame"), 0);
  // The price of 200 is compared with the wallet but not taken: the balance is still the 500 added
  // above, not 300. Charging here as well would make the player pay twice.
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().star_stone(), 500) << "the next run's intro pays";
}

}  // namespace
}  // namespace vesk::popups_test
