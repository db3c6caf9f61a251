// The ten-card pick popups: the result rows sorted by grade, the pick-again button by
// the cards left, the confirm popup's "pick_multi", and the arguments that close them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/pick_multi_confirm/equipment_pick_multi_confirm.h"
#include "contents/equipment/ui/pick_multi_result/equipment_pick_multi_result.h"
#include "contents/equipment/ui/pick_multi_result/obj/btn_pick_multi.h"
#include "contents/equipment/ui/pick_multi_result/result/result_group.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/collection_fixture.h"

namespace vesk::equipment_screens_test {
namespace {

using contents::equipment::ui::pick_multi_confirm::equipment_pick_multi_confirm;
using contents::equipment::ui::pick_multi_result::equipment_pick_multi_result;
using contents::equipment::ui::pick_multi_result::result::result_group;
namespace eq = contents::equipment::logic;
using kinds = common_lib::popup::popup_enums;
// Each test puts the popups into a state through the fixture and reads the widgets back.
// hold_cards sets how many cards are left, open_result hands the result popup a drawn list of
// equipment indexes, and an event_counter listens to the equipment manager for EVENT_PICK_MULTI.
// The tests set the cards before they open a popup, because the pick-again button and the titles
// are checked without any later refresh. The last test skips the popup and feeds a result_group
// directly, which lets it pass lists the popup would not be given here.
constexpr int CARD = 3;  // premium weapon card

class pick_multi_test : public collection_fixture {
 public:
  // The popup takes its argument as a JSON object inside a std::any: the card type and the drawn
  // indexes in the order drawn. Callers assert the returned pointer before using it.
  std::shared_ptr<equipment_pick_multi_result> open_result(const nlohmann::json& in_drawn) {
    return open<equipment_pick_multi_result>(
        kinds::POPUP_EQUIPMENT_PICK_MULTI_RESULT,
        std::any(nlohmann::json{{"equipment_card_type", CARD}, {"result_vec", in_drawn}}));
  }
  // It returns void because ASSERT_TRUE needs that. A failure leaves only this helper, not the
  // test that called it.
  static void hold_cards(int in_count) {
    ASSERT_TRUE(eq::equipment_card::equipment_card_info_manager::getInstance().take_card(CARD, in_count, false));
  }
  // The name is found in two steps, from the equipment record to its base_index and from there to
  // the base record. Neither step checks for null, so the index must exist in the tables.
  static std::string base_name(int in_equipment_index) {
    auto& m = eq::equipment_manager::getInstance();
    return m.get_base_data(m.get_data(in_equipment_index)->base_index())->name();
  }
  // Blank lines are kept as "", so positions and the size of the list can be compared too.
  static std::vector<std::string> texts(const result_group& in_rows) {
    std::vector<std::string> out;
    for (const auto& line : in_rows.items()) out.push_back(line->txt()->text());
    return out;
  }
  // The order given is kept and nothing is sorted, so a test decides which record lands on which
  // line.
  static eq::data::local_data::record_vec records(const std::vector<int>& in_indexes) {
    eq::data::local_data::record_vec out;
    for (int i : in_indexes) out.push_back(eq::data::local_data::getInstance().get_data(i));
    return out;
  }
};

TEST_F(pick_multi_test, result_lists_the_draw_highest_grade_first_in_grade_colours) {
  // Nine is one short of the ten that a further pick takes.
  hold_cards(9);
  // Drawn as D, SET, C, A, B, D, C, A, D, C.
  auto w = open_result({0, 205, 20, 44, 40, 1, 21, 45, 2, 22});
  ASSERT_TRUE(w && is_open(kinds::POPUP_EQUIPMENT_PICK_MULTI_RESULT));
  std::vector<int> grades;
  for (const auto& r : w->records()) grades.push_back(r->grade());
  // SET counts as 4, A as 3, B as 2, C as 1 and D as 0. The draw holds one SET, two A, one B,
  // three C and three D.
  EXPECT_EQ(grades, (std::vector<int>{4, 3, 3, 2, 1, 1, 1, 0, 0, 0}));
  const auto& lines = w->rows()->items();
  // Names are compared with the popup's own records at the same position, so the order among equal
  // grades is left open.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]->txt()->text(), base_name(w->records()[i]->index())) << i;
    EXPECT_EQ(lines[i]->txt()->color(), eq::equipment_manager::get_grade_color(grades[i])) << i;
  }
  EXPECT_FALSE(w->btn_pick()->visible()) << "nine cards left: no pick again";
  // With the pick button hidden, the confirm button's middle must fall on the popup's middle.
  EXPECT_FLOAT_EQ(w->btn_confirm()->x() + w->btn_confirm()->width() / 2,
                  static_cast<float>(equipment_pick_multi_result::WIDTH / 2));
  EXPECT_TRUE(capture("equipment_pick_multi_result_103.png"));
}

TEST_F(pick_multi_test, ten_cards_left_offer_the_next_pick_through_the_confirm_popup) {
  hold_cards(10);
  auto w = open_result({0, 1});
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->btn_pick()->visible());
  EXPECT_NE(w->btn_pick()->txt_count()->text().find("10"), std::string::npos);
  EXPECT_LT(w->btn_confirm()->x(), w->btn_pick()->x());
  // Counting starts before the first tap, so an event sent too early, on the way to the confirm
  // popup, would show in the zero check below.
  event_counter picks(eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_PICK_MULTI);
  tap(*w->btn_pick()->btn());
  run(700);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_PICK_MULTI_RESULT));
  auto confirm =
      std::dynamic_pointer_cast<equipment_pick_multi_confirm>(registered(kinds::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM));
  ASSERT_TRUE(confirm && is_open(kinds::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM));
  EXPECT_EQ(confirm->card_type(), CARD);
  EXPECT_NE(confirm->txt_title()->text().find("10"), std::string::npos);
  EXPECT_EQ(picks.count, 0);
  tap(*confirm->btn_confirm());
  // No time passes between the two taps, so the second one reaches the popup before it has had a
  // run to close.
  tap(*confirm->btn_confirm());
  EXPECT_EQ(picks.count, 1) << "confirmed once per show";
  EXPECT_EQ(picks.last, CARD);
}

TEST_F(pick_multi_test, confirm_without_cards_shows_an_empty_title_and_closing_sends_nothing) {
  event_counter picks(eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_PICK_MULTI);
  auto w = open<equipment_pick_multi_confirm>(kinds::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM, std::any(CARD));
  ASSERT_TRUE(w && is_open(kinds::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM));
  EXPECT_EQ(w->txt_title()->text(), "");
  tap(*w->btn_close());
  run(700);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM));
  EXPECT_EQ(picks.count, 0);
}

TEST_F(pick_multi_test, arguments_that_name_nothing_close_the_popups_at_once) {
  show(kinds::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM, std::any(-1));
  show(kinds::POPUP_EQUIPMENT_PICK_MULTI_RESULT, std::any(nlohmann::json{{"equipment_card_type", CARD}}));
  run(100);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM));
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_PICK_MULTI_RESULT));
  // An empty draw is refused by the manager itself, which answers false.
  EXPECT_FALSE(eq::equipment_manager::getInstance().show_pick_multi_result(CARD, nlohmann::json::array()));
}

TEST_F(pick_multi_test, result_rows_blank_what_the_next_list_does_not_fill) {
  auto rows = result_group::create();
  // The tenth entry is index 2, so 3 and 4 are the two that must fall off the end.
  const auto twelve = records({205, 44, 45, 40, 20, 21, 22, 0, 1, 2, 3, 4});
  ASSERT_TRUE(rows->set_info(&twelve));
  EXPECT_EQ(texts(*rows).back(), base_name(2)) << "only the first ten show";
  auto three = records({205, 44, 45});
  // The gap sits in the middle to show that later entries keep their own line: 45 stays on the
  // third and does not move up.
  three[1] = nullptr;
  ASSERT_TRUE(rows->set_info(&three));
  const auto shown = texts(*rows);
  EXPECT_EQ(shown[0], base_name(205));
  EXPECT_EQ(shown[1], "") << "a missing entry leaves its line empty";
  EXPECT_EQ(shown[2], base_name(45));
  for (std::size_t i = 3; i < shown.size(); ++i) EXPECT_EQ(shown[i], "") << i;
  const eq::data::local_data::record_vec none;
  EXPECT_FALSE(rows->set_info(&none));
  // An empty list answers false but still blanks all ten lines.
  EXPECT_EQ(texts(*rows), std::vector<std::string>(10, ""));
  EXPECT_FALSE(rows->set_info(nullptr));
  rows->dispose();
}

}  // namespace
}  // namespace vesk::equipment_screens_test
