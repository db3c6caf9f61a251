// The equipment brief popups: kind 34 with and without the staged reveal (its timing on
// the fake clock, taps outside refused until 2000 ms, the buttons arriving at the end,
// a reveal without a picture still reaching the stats), its equip and set effect
// buttons; kind 39's set effect button; the arrows of kinds 68 and 75.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/brief/equipment_brief.h"
#include "contents/equipment/ui/brief/equipment_brief_not_have.h"
#include "contents/equipment/ui/brief/equipment_brief_using_vec.h"
#include "contents/equipment/ui/brief/equipment_brief_with_arrow.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "contents/equipment_screens_fixture.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/hero/ui/equipment_manage/detail/ability/ability_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_item.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/server/net_test_env.h"
#include "ui/common/arrow_btn_left.h"
#include "ui/common/arrow_btn_right.h"
#include "ui/common/page_arrow.h"
#include "ui/common/pic/pic.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::equipment_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::brief::equipment_brief;
using contents::equipment::ui::brief::equipment_brief_not_have;
using contents::equipment::ui::brief::equipment_brief_using_vec;
using contents::equipment::ui::brief::equipment_brief_with_arrow;
using json = nlohmann::json;

// Record 108 is opened directly in the record popup and is also expected as the first entry of the
// type 1, grade_type 3 browse list, so another value here also changes what the card browser and
// facade tests expect.
constexpr int32_t SET_SHIELD = 108;
constexpr int32_t GRADE_D_WEAPON = 12;

// Adds the brief's own helpers to the shared screens fixture, which supplies the inventory, the
// fake clock, the taps and open().
class brief_popups_test : public equipment_screens_fixture {
 protected:
  // The brief shows an owned item, so the record is first added to the inventory and the popup
  // receives that item rather than its index. The default 700 ms lets the popup finish opening; a
  // test that measures the reveal passes 0 and steps the clock itself.
  std::shared_ptr<equipment_brief> open_brief(int32_t in_equipment_index, bool in_need_ani, double in_settle = 700) {
    const int32_t at = add_item(in_equipment_index);
    EXPECT_GE(at, 0);
    return open<equipment_brief>(popup_enums::POPUP_EQUIPMENT_BRIEF,
                                 std::any(equipment_brief::arg_data{item(at), in_need_ani}), in_settle);
  }
  // The alpha limit matters because a button that is fading in is already visible. A null object
  // counts as not shown.
  static bool shown(const std::shared_ptr<platform::display_object>& in_obj) {
    return in_obj && in_obj->visible() && in_obj->alpha() > 0.99f;
  }
  // Packs the arrows' state into one string so a single comparison covers both texts and their
  // visibility: "17|2" means the left arrow reads 17 and the right one 2.
  static std::string arrow_texts(const std::shared_ptr<equipment_brief_with_arrow>& in_w) {
    const auto& a = in_w->arrows();
    if (!a->visible()) return "hidden";
    return a->arrow_left()->txt()->text() + "|" + a->arrow_right()->txt()->text();
  }
};

TEST_F(brief_popups_test, reveal_runs_on_its_timetable_and_refuses_taps_outside_until_2000_ms) {
  auto w = open_brief(SET_WEAPON, true, 0);
  ASSERT_TRUE(w);
  // The popup builds, fades in and starts the reveal: the name comes back first.
  const auto& view = w->view();
  // The first loop waits until the view exists and masks its name, the second until the name
  // returns. Both draw on one budget of 2000 ms, so a reveal that never starts ends in a failed
  // assert instead of an endless loop.
  int waited = 0;
  while ((!view || view->txt_name()->text() != "???") && waited < 2000) {
    run(5, 5);
    waited += 5;
  }
  // Steps of 5 ms keep the zero point of the timetable at most one step late, well inside the
  // margins of the checks that follow.
  while (view && view->txt_name()->text() == "???" && waited < 2000) {
    run(5, 5);
    waited += 5;
  }
  // This also protects the lines below: if the view never appeared, the first loop used up the
  // budget and the test stops before view is dereferenced.
  ASSERT_LT(waited, 2000);
  const auto stats = view->stat_group();
  // Every visible stat row and every ability line takes one 300 ms turn in the reveal, so both
  // counts are needed to work out its end.
  const int rows = stats->visible_count();
  const int lines = static_cast<int>(view->ability_group()->lines().size());
  // Three turns end at 1400 + 3 * 300 = 2300 ms. With two the end would be 2000 ms, leaving no
  // stretch in which the reveal still runs after the mark.
  ASSERT_GE(rows + lines, 3) << "a reveal that outlasts the 2000 ms mark";
  EXPECT_EQ(view->txt_grade()->text(), "???");
  EXPECT_EQ(view->txt_grade()->color(), 0xFFFFFFu);
  EXPECT_FALSE(w->btn_close()->visible());
  EXPECT_FALSE(w->btn_equip()->visible());
  double t = 0;
  // Moves the clock to an absolute time by running only the difference: to(420) after to(380) runs
  // 40 ms. The times must therefore increase from call to call.
  auto to = [&](double in_t) {
    run(in_t - t, 5);
    t = in_t;
  };
  // The checks come in pairs around each change, here 380 and 420 for the grade, so a step that
  // comes too early fails as surely as one that comes too late.
  to(380);
  EXPECT_EQ(view->txt_grade()->text(), "???");
  to(420);
  EXPECT_NE(view->txt_grade()->text(), "???");
  // The weapon is a SET item, whose grade is 4, so the white of the masked text has to give way to
  // that grade's colour.
  EXPECT_EQ(view->txt_grade()->color(), contents::equipment::logic::equipment_manager::get_grade_color(4));
  to(790);
  EXPECT_FLOAT_EQ(view->pic()->pic_item()->alpha(), 0);
  to(1100);
  // A value strictly between 0 and 1 shows that the picture fades in rather than appearing in one
  // step.
  EXPECT_GT(view->pic()->pic_item()->alpha(), 0);
  EXPECT_LT(view->pic()->pic_item()->alpha(), 1);
  EXPECT_TRUE(capture("equipment_brief_34_mid_reveal.png"));
  EXPECT_FLOAT_EQ(stats->rows()[0]->alpha(), 0) << "the stats wait for the picture";
  // The first row starts between 1390 and 1450, which fits the 1400 used for the end below; the
  // second starts 300 ms later, between 1690 and 1750.
  to(1390);
  EXPECT_FLOAT_EQ(stats->rows()[0]->alpha(), 0);
  to(1450);
  EXPECT_GT(stats->rows()[0]->alpha(), 0);
  EXPECT_FLOAT_EQ(stats->rows()[1]->alpha(), 0) << "the next row 300 ms later";
  to(1690);
  EXPECT_FLOAT_EQ(stats->rows()[1]->alpha(), 0);
  to(1750);
  EXPECT_GT(stats->rows()[1]->alpha(), 0);

  // A tap outside just before 2000 ms does nothing; just after it closes the popup.
  to(1980);
  EXPECT_FALSE(w->btn_equip()->visible()) << "the buttons wait for the last line";
  tap_at(8, 8);
  run(600);
  // This run did not go through to(), so t is corrected by hand to 2580. Otherwise the next to()
  // would run 600 ms too far. The 600 ms themselves give a wrongly accepted tap time to close the
  // popup.
  t += 600;
  EXPECT_FALSE(gone(w));
  // With two rows and two lines the end is 1400 + 300 * 4 = 2600 ms. The further 1100 ms below let
  // the buttons fade in fully, since shown() rejects a partial alpha.
  const double end = 1400 + 300.0 * (rows + lines);
  to(end + 1100);
  EXPECT_TRUE(shown(w->btn_equip()));
  EXPECT_TRUE(shown(w->btn_close()));
  EXPECT_TRUE(shown(w->btn_set())) << "a SET item";
  EXPECT_TRUE(capture("equipment_brief_34_after_reveal.png"));
  tap_at(8, 8);
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(brief_popups_test, without_reveal_buttons_show_at_once_and_a_tap_outside_closes) {
  struct row {
    int32_t equipment_index;
    bool set_btn;
  };
  // Both items take the same path and differ only in the set effect button. Each pass closes its
  // popup before the next one opens.
  for (const row r : {row{SET_WEAPON, true}, row{GRADE_B_WEAPON, false}}) {
    auto w = open_brief(r.equipment_index, false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->btn_equip()));
    EXPECT_TRUE(shown(w->btn_close()));
    EXPECT_EQ(w->btn_set()->visible(), r.set_btn) << r.equipment_index;
    EXPECT_NE(w->view()->txt_name()->text(), "???");
    tap_at(8, 8);
    run(700);
    EXPECT_TRUE(gone(w)) << r.equipment_index;
  }
}

TEST_F(brief_popups_test, a_grade_b_item_never_shows_the_set_effect_button_after_its_reveal) {
  auto w = open_brief(GRADE_B_WEAPON, true);
  ASSERT_TRUE(w);
  // Long enough for the whole reveal: even ten rows and lines would end at 1400 + 3000 = 4400 ms.
  // Only after that does a hidden set button mean it is withheld rather than still to come.
  run(6000, 20);
  EXPECT_TRUE(shown(w->btn_equip()));
  EXPECT_FALSE(w->btn_set()->visible());
}

TEST_F(brief_popups_test, equip_puts_the_item_on_the_heroine_and_closes_once) {
  auto w = open_brief(GRADE_B_WEAPON, false);
  ASSERT_TRUE(w);
  // is_equipped() is asked by inventory position, not by equipment index, so the position is
  // looked up before the taps.
  const int32_t at =
      w->view()->stat_group() ? inventory().get_info_using_equipment_index(GRADE_B_WEAPON)->inventory_index() : -1;
  tap(*w->btn_equip());
  EXPECT_TRUE(contents::equipment::logic::equipment_manager::getInstance().is_equipped(at, false, false, -1));
  tap(*w->btn_equip());  // ignored: the popup was told to close
  // Asked again because a second run of the handler could have changed what is equipped.
  EXPECT_TRUE(contents::equipment::logic::equipment_manager::getInstance().is_equipped(at, false, false, -1));
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(brief_popups_test, set_effect_opens_above_the_brief) {
  auto w = open_brief(SET_WEAPON, false);
  ASSERT_TRUE(w);
  tap(*w->btn_set());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_EQUIPMENT_SET_EFFECT));
  EXPECT_FALSE(gone(w));
}

TEST_F(brief_popups_test, a_picked_item_is_revealed_in_the_brief) {
  // Picks need the game server.
  test::go_online();
  auto& cards = contents::equipment::logic::equipment_card::equipment_card_info_manager::getInstance();
  // Starts the cards from a known state, so the one card of type 12 taken next is the one the
  // choice spends.
  cards.reset();
  ASSERT_TRUE(cards.take_card(12, 1, false));
  // The test opens no popup itself: a successful pick brings up the brief, which is then fetched
  // from the popup manager.
  ASSERT_EQ(contents::equipment::logic::equipment_manager::getInstance().pick_choice(12, GRADE_B_WEAPON), 99);
  run(700);
  auto w = std::dynamic_pointer_cast<equipment_brief>(popups().get_popup(popup_enums::POPUP_EQUIPMENT_BRIEF));
  ASSERT_TRUE(w);
  // The grade returns about 400 ms after the name, and the popup has to build and fade in before
  // that, so 700 ms after the pick it is still masked.
  EXPECT_EQ(w->view()->txt_grade()->text(), "???") << "the reveal is under way";
  EXPECT_FALSE(w->btn_equip()->visible());
  run(6000, 20);
  EXPECT_TRUE(shown(w->btn_equip()));
}

// The equipment tutorial as the brief sees it: what it was asked, and whether pointing
// at an object succeeds.
struct recording_tutorial : logic::services::null_tutorial_service {
  // Counts only requests for step 13 of 13, so other calls to the tutorial do not disturb the
  // totals.
  int advances = 0;
  int ends = 0;
  // The answer given to a pointing request; a test sets it to false to play a tutorial that cannot
  // point.
  bool point_ok = true;
  const platform::display_object* pointed = nullptr;
  // Starts at zero like the values the test expects, so it says something only together with
  // pointed, which shows that the call took place.
  double offsets[4] = {};
  bool next_step_if_playing(int in_a, int in_b) override {
    if (in_a == 13 && in_b == 13) ++advances;
    return true;
  }
  bool next_step_using_obj(const platform::display_object* in_obj, double in_x, double in_y, double in_w,
                           double in_h) override {
    pointed = in_obj;
    offsets[0] = in_x, offsets[1] = in_y, offsets[2] = in_w, offsets[3] = in_h;
    return point_ok;
  }
  bool end() override {
    ++ends;
    return true;
  }
  // Sends the state change the way a listener receives it, as JSON inside the event's std::any,
  // with the requested state under "type".
  void ask(int in_state) {
    events().dispatch_event_with(
        "event_change_tuto_state",
        common_lib::event::event_record{std::any(json{{"type", in_state}, {"additional_info", nullptr}})});
  }
};

TEST_F(brief_popups_test, the_equipment_tutorial_advances_on_show_and_close_and_finds_the_close_button) {
  auto tutorial = std::make_shared<recording_tutorial>();
  // Must come before the popup opens, because showing the brief already advances the tutorial and
  // that call has to reach the recorder.
  logic::services::registry::install<logic::services::tutorial_service>(tutorial);
  auto w = open_brief(GRADE_B_WEAPON, false);
  ASSERT_TRUE(w);
  EXPECT_EQ(tutorial->advances, 1);
  // State 29 must leave the recorder untouched and state 30 must point at the close button, so the
  // brief is shown to filter on the state.
  tutorial->ask(29);
  EXPECT_EQ(tutorial->pointed, nullptr) << "another step's request";
  tutorial->ask(30);
  EXPECT_EQ(tutorial->pointed, w->btn_close().get());
  EXPECT_EQ(std::vector<double>(tutorial->offsets, tutorial->offsets + 4), (std::vector<double>{0, 0, 0, 0}));
  tutorial->point_ok = false;
  tutorial->ask(30);
  EXPECT_EQ(tutorial->ends, 1) << "a step that cannot point ends the tutorial";
  tap(*w->btn_close());
  EXPECT_EQ(tutorial->advances, 2);
  run(700);
  ASSERT_TRUE(gone(w));
  // point_ok is still false here, so a listener left behind by the closed popup would raise ends
  // to 2.
  tutorial->ask(30);
  EXPECT_EQ(tutorial->ends, 1) << "no longer listening";
}

TEST_F(brief_popups_test, brief_without_an_item_closes_at_once) {
  // A default arg_data carries no item. The popup has nothing to draw and must close by itself,
  // without a tap.
  auto w = open<equipment_brief>(popup_enums::POPUP_EQUIPMENT_BRIEF, std::any(equipment_brief::arg_data{}));
  EXPECT_TRUE(gone(w));
}

TEST_F(brief_popups_test, record_popup_offers_set_effect_for_set_records_unless_it_is_shown) {
  // This popup takes a bare record index, so nothing is added to the inventory. std::any matches
  // exact types, hence the explicit int32_t.
  auto w = open<equipment_brief_not_have>(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE, std::any(int32_t{SET_SHIELD}));
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->btn_set()->visible());
  EXPECT_FALSE(w->view()->txt_name()->text().empty());
  EXPECT_TRUE(capture("equipment_brief_39.png"));
  tap(*w->btn_close());
  run(700);
  ASSERT_TRUE(gone(w));

  // With the set effect popup already up, the same record is opened again; its button must now
  // stay hidden, as it would lead to a popup that is already showing.
  popups().show(popup_enums::POPUP_EQUIPMENT_SET_EFFECT,
                std::any(json{{"equipment_index", SET_SHIELD}, {"set_index", -1}}));
  run(700);
  ASSERT_TRUE(popups().is_show(popup_enums::POPUP_EQUIPMENT_SET_EFFECT));
  w = open<equipment_brief_not_have>(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE, std::any(int32_t{SET_SHIELD}));
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->btn_set()->visible());

  w->hide(false);
  run(100);
  w = open<equipment_brief_not_have>(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE, std::any(int32_t{GRADE_B_WEAPON}));
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->btn_set()->visible());

  // A C grade item's name: its green in a tone that stands out on the dark panel.
  w->hide(false);
  run(100);
  constexpr int32_t GRADE_C_ITEM = 20;
  // Pins the grade first, so a changed table fails here with a clear cause and not in the colour
  // checks.
  ASSERT_EQ(contents::equipment::logic::equipment_manager::getInstance().get_data(GRADE_C_ITEM)->grade(), 1);
  w = open<equipment_brief_not_have>(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE, std::any(GRADE_C_ITEM));
  ASSERT_TRUE(w);
  const uint32_t c = w->view()->txt_name()->color();
  // Weighs the channels into a brightness from 0 to 255. Pure green 0x00FF00 gives 0.587 * 255,
  // about 150, and passes; 0x00C800 gives about 117 and fails. The shift binds tighter than the
  // mask, so each term picks out one channel.
  EXPECT_GE(0.299 * (c >> 16 & 0xFF) + 0.587 * (c >> 8 & 0xFF) + 0.114 * (c & 0xFF), 140) << std::hex << c;
  EXPECT_GT(c >> 8 & 0xFF, c >> 16 & 0xFF) << "still green";
}

TEST_F(brief_popups_test, card_browser_starts_with_the_best_record_and_wraps_its_arrows) {
  // An equipment_index of -1 names no record, so the popup builds its list from the type and the
  // pick kind and starts at the first entry.
  auto w = open<equipment_brief_with_arrow>(
      popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW,
      std::any(json{{"equipment_index", -1}, {"equipment_type", 1}, {"grade_type", 3}}));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->equipment_index(), SET_SHIELD);
  // Each arrow shows the position, counted from 1, that it leads to. From the first of 17 shields
  // the left one wraps to 17 and the right one goes to 2.
  EXPECT_EQ(arrow_texts(w), "17|2");
  EXPECT_TRUE(capture("equipment_brief_68.png"));
  tap(*w->arrows()->arrow_right());
  // The list counts from 0 while the arrows count from 1, so position 2 is entry 1.
  EXPECT_EQ(w->equipment_index(), w->list().get_equipment_index(1));
  EXPECT_EQ(arrow_texts(w), "1|3");
  tap(*w->arrows()->arrow_left());
  // The first left tap returns from position 2 to 1; the second wraps to position 17, which is
  // entry 16.
  tap(*w->arrows()->arrow_left());
  EXPECT_EQ(w->equipment_index(), w->list().get_equipment_index(16)) << "from the first to the last";
  EXPECT_EQ(arrow_texts(w), "16|1");
}

TEST_F(brief_popups_test, card_browser_with_an_unknown_pick_kind_opens_without_arrows) {
  auto w = open<equipment_brief_with_arrow>(
      popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW,
      std::any(json{{"equipment_index", -1}, {"equipment_type", 1}, {"grade_type", 0}}));
  ASSERT_TRUE(w);
  // Unlike a brief without an item or an empty index list, a refused pick kind leaves the popup
  // open, with an empty list and no arrows.
  EXPECT_FALSE(gone(w));
  EXPECT_EQ(w->list().size(), 0);
  EXPECT_EQ(arrow_texts(w), "hidden");
}

TEST_F(brief_popups_test, list_browser_skips_records_that_do_not_exist) {
  struct row {
    std::vector<int32_t> indexes;
    std::vector<int32_t> browsed;  // shown first, then after each right arrow
    std::string arrows;
  };
  // Record 777 is dropped, leaving two, so from position 1 both arrows read 2 and the second right
  // tap wraps back. The D grade item stays in front, which shows that the caller's order is kept.
  // A single record needs no arrows.
  const row rows[] = {
      {{GRADE_D_WEAPON, 777, GRADE_B_WEAPON}, {GRADE_D_WEAPON, GRADE_B_WEAPON, GRADE_D_WEAPON}, "2|2"},
      {{GRADE_B_WEAPON}, {GRADE_B_WEAPON}, "hidden"},
  };
  for (const auto& r : rows) {
    auto w = open<equipment_brief_using_vec>(popup_enums::POPUP_EQUIPMENT_BRIEF_USING_VEC, std::any(r.indexes));
    ASSERT_TRUE(w);
    EXPECT_EQ(arrow_texts(w), r.arrows);
    EXPECT_EQ(w->equipment_index(), r.browsed[0]);
    // Starts at 1 because the first record is checked above; the one-record row therefore never
    // taps its hidden arrows.
    for (std::size_t i = 1; i < r.browsed.size(); ++i) {
      tap(*w->arrows()->arrow_right());
      EXPECT_EQ(w->equipment_index(), r.browsed[i]) << i;
    }
    w->hide(false);
    run(100);
  }
  auto w =
      open<equipment_brief_using_vec>(popup_enums::POPUP_EQUIPMENT_BRIEF_USING_VEC, std::any(std::vector<int32_t>{}));
  EXPECT_TRUE(gone(w)) << "an empty list closes it at once";
}

// Without the item pictures (no "equipment" atlas) the picture never fades in; the reveal
// still goes on to the stats and the abilities, and the buttons arrive.
class brief_without_pictures_test : public brief_popups_test {
 protected:
  // Hook of the base fixture; everything else, open_brief() included, is inherited unchanged.
  bool with_equipment_atlas() const override { return false; }
};

TEST_F(brief_without_pictures_test, reveal_goes_on_to_the_stats_and_the_buttons) {
  auto w = open_brief(SET_WEAPON, true);
  ASSERT_TRUE(w);
  // Confirms the premise: with a loaded picture this test would only repeat the ordinary reveal.
  ASSERT_FALSE(w->view()->pic()->is_loaded());
  run(6000, 20);
  EXPECT_FLOAT_EQ(w->view()->stat_group()->rows()[0]->alpha(), 1);
  EXPECT_TRUE(shown(w->btn_equip()));
  EXPECT_TRUE(shown(w->btn_close()));
  EXPECT_TRUE(shown(w->btn_set()));
}

TEST_F(brief_popups_test, the_facade_opens_the_browsers_and_refuses_what_they_cannot_show) {
  auto& eq = contents::equipment::logic::equipment_manager::getInstance();
  // Null, an empty list, an index pair of -1 and a missing item are each refused through the
  // return value.
  EXPECT_FALSE(eq.show_card_brief_using_vec(nullptr));
  const std::vector<int32_t> empty;
  EXPECT_FALSE(eq.show_card_brief_using_vec(&empty));
  EXPECT_FALSE(eq.show_set_effect(-1, -1));
  EXPECT_FALSE(eq.show_reinforcement_popup(nullptr));
  // The same request as the JSON of the card browser test, so it must start at the same shield.
  ASSERT_TRUE(eq.show_card_brief(-1, 1, 3));
  run(700);
  auto w = std::dynamic_pointer_cast<equipment_brief_with_arrow>(
      popups().get_popup(popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->equipment_index(), SET_SHIELD);
  const std::vector<int32_t> two = {GRADE_B_WEAPON, GRADE_D_WEAPON};
  ASSERT_TRUE(eq.show_card_brief_using_vec(&two));
  run(700);
  auto list = std::dynamic_pointer_cast<equipment_brief_using_vec>(
      popups().get_popup(popup_enums::POPUP_EQUIPMENT_BRIEF_USING_VEC));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->equipment_index(), GRADE_B_WEAPON);
}

TEST_F(brief_popups_test, other_features_open_the_record_popups_through_the_popup_service) {
  // Through the service the arguments are plain JSON rather than a typed std::any. Both the
  // missing record 777 and the entry that is not a number are dropped, which leaves two of four.
  ASSERT_TRUE(logic::services::popups().show(popup_enums::POPUP_EQUIPMENT_BRIEF_USING_VEC,
                                             json::array({GRADE_D_WEAPON, 777, "x", GRADE_B_WEAPON})));
  run(700);
  auto list = std::dynamic_pointer_cast<equipment_brief_using_vec>(
      popups().get_popup(popup_enums::POPUP_EQUIPMENT_BRIEF_USING_VEC));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->list().size(), 2);
  EXPECT_EQ(list->equipment_index(), GRADE_D_WEAPON);
  ASSERT_TRUE(logic::services::popups().show(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE, json(SET_SHIELD)));
  run(700);
  auto one = std::dynamic_pointer_cast<equipment_brief_not_have>(
      popups().get_popup(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->equipment_index(), SET_SHIELD);
}

}  // namespace
}  // namespace vesk::equipment_screens_test
