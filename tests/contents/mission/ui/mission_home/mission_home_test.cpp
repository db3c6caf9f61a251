// The mission window (kind 28) opened from the lobby's mission menu: its three tabs and
// their badges, the mission page's rows and receiving, the daily page's three row states,
// the completed grid and counter, the new-day answer while it shows, the close button
// and the mission toast's picture.
#include "contents/mission/ui/mission_home/mission_home.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/mission/logic/daily_mission/daily_mission_connect_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/daily_mission/data/daily_mission_data.h"
#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/mission_info.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/mission/logic/mission/mission_manager.h"
#include "contents/mission/ui/mission_home/daily_mission/daily_mission.h"
#include "contents/mission/ui/mission_home/daily_mission/list/item.h"
#include "contents/mission/ui/mission_home/mission/list/item.h"
#include "contents/mission/ui/mission_home/mission/list/list.h"
#include "contents/mission/ui/mission_home/mission/list/obj/progress.h"
#include "contents/mission/ui/mission_home/mission/mission.h"
#include "contents/mission/ui/mission_home/mission_complete/mission_complete.h"
#include "contents/mission/ui/mission_home/mission_complete/obj/progress.h"
#include "contents/mission/ui/mission_home/tab/tab_item.h"
#include "contents/mission/ui/mission_home/tab/tab_list.h"
#include "contents/mission/ui/mission_pic/mission_pic_abstract.h"
#include "contents/mission/ui/mission_pic/mission_pic_factory.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "ui/common/alarm.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice_mission.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::mission::logic::daily_mission::daily_mission_info_manager;
using contents::mission::logic::mission::mission_info_manager;
using contents::mission::logic::mission::mission_manager;
namespace home = contents::mission::ui::mission_home;
using home::mission_home;

// Tests reach the window through the menu button's tap, and the static helpers then cast its parts
// to the concrete pages. They return null on a wrong type instead of failing, so a test asserts on
// what it gets before going deeper.
class mission_home_test : public popups_fixture {
 public:
  // Opens the window the way the player does: the lobby's mission menu.
  std::shared_ptr<mission_home> open_from_menu() {
    using common_lib::menu::menu_enum;
    menu_ = stages::world::game_ui::menu::menu_factory::make(menu_enum::TYPE_MISSION,
                                                             platform::placeholder::make_atlas("outgame"));
    EXPECT_TRUE(menu_ && menu_->btn());
    // The expectation above records the failure but does not stop the function. ASSERT_TRUE cannot
    // be used here because it returns no value, so this return keeps the tap from dereferencing
    // null, and the caller asserts on the returned window.
    if (!menu_ || !menu_->btn()) return nullptr;
    stage_->add_child(menu_);
    tap(*menu_->btn());
    run(0);
    // The window is looked up before the longer run below, so it has to be registered as soon as
    // the tap is handled, not when its opening is over.
    auto w = std::dynamic_pointer_cast<mission_home>(registered(popup_enums::POPUP_MISSION_HOME));
    EXPECT_TRUE(w) << "the mission menu opens the mission window";
    run(700);
    return w;
  }
  void TearDown() override {
    // Tests that open no window, such as those of the toast and the pictures, leave this null. The
    // menu goes before the base fixture takes down the stage it was added to.
    if (menu_) menu_->dispose();
    menu_.reset();
    popups_fixture::TearDown();
  }
  static std::shared_ptr<home::mission::mission> mission_page(const std::shared_ptr<mission_home>& in_w) {
    return std::dynamic_pointer_cast<home::mission::mission>(in_w->part(home::mission::mission::TYPE));
  }
  static std::shared_ptr<home::daily_mission::daily_mission> daily_page(const std::shared_ptr<mission_home>& in_w) {
    return std::dynamic_pointer_cast<home::daily_mission::daily_mission>(
        in_w->part(home::daily_mission::daily_mission::TYPE));
  }
  static std::shared_ptr<home::mission_complete::mission_complete> complete_page(
      const std::shared_ptr<mission_home>& in_w) {
    return std::dynamic_pointer_cast<home::mission_complete::mission_complete>(
        in_w->part(home::mission_complete::mission_complete::TYPE));
  }
  template <class T>
  static std::shared_ptr<T> row(const std::shared_ptr<ui::common::list_obj>& in_holder, int in_index) {
    // Null when the list holds another row type at this index, so a caller that names the wrong
    // page's item class sees a failed assertion.
    return std::dynamic_pointer_cast<T>(in_holder->get_list()->get_item(in_index));
  }
  // The list's info_index() is read as its row count: 7 for the filled daily page, 0 for a page
  // that was not shown yet.
  static unsigned rows(const std::shared_ptr<ui::common::list_obj>& in_holder) {
    return in_holder->get_list()->info_index();
  }
  // Switches the page by a tap on the tab, so the tab's own handler runs as it does for a player.
  // The assertion inside leaves this helper only; the calling test goes on after a failure.
  void select(const std::shared_ptr<mission_home>& in_w, int in_tab) {
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(in_w->tabs()->get_item(in_tab));
    ASSERT_TRUE(tab);
    tap(*tab);
    run(100);
  }
  // A missing tab, a tab without a badge and a hidden badge all read false. A false answer
  // therefore says that no badge is seen, not that one exists and is hidden.
  static bool badge(const std::shared_ptr<mission_home>& in_w, int in_tab) {
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(in_w->tabs()->get_item(in_tab));
    return tab && tab->badge() && tab->badge()->visible();
  }
  // Held by the fixture because the menu must be disposed in TearDown, after the test body has
  // dropped its own window pointer.
  std::shared_ptr<stages::world::game_ui::menu::menu_abstract> menu_;
};

// The selected tab's check mark stands beside its caption, never over a letter, and the
// caption stays inside its tab (the widest is "완료한 미션").
TEST_F(mission_home_test, the_check_mark_of_each_tab_keeps_clear_of_its_caption) {
  auto w = open_from_menu();
  ASSERT_TRUE(w);
  // The completed tab comes last on purpose: it is the one still selected when the picture below
  // is captured.
  for (int t : {home::tab::tab_list::TAB_DAILY_MISSION, home::tab::tab_list::TAB_MISSION,
                home::tab::tab_list::TAB_MISSION_COMPLETE}) {
    SCOPED_TRACE(t);
    select(w, t);
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(w->tabs()->get_item(t));
    ASSERT_TRUE(tab && tab->check_mark() && tab->caption());
    EXPECT_TRUE(tab->check_mark()->visible());
    // The mark's bounds are asked for in the tab's space, while text_bounds() is relative to the
    // caption. Adding the caption's x brings the letters into the tab's space, so the two can be
    // compared.
    const auto mark = tab->check_mark()->get_bounds(tab);
    auto& caption = *tab->caption();
    const auto letters = caption.text_bounds();
    const float letters_x = caption.x() + letters.x;
    EXPECT_LE(mark.right(), letters_x) << tab->tab_name();
    EXPECT_GE(mark.x, 0);
    // The half unit is slack for fractional text widths, as in the other layout checks of this
    // test file.
    EXPECT_LE(letters_x + letters.width, home::tab::tab_item::WIDTH + 0.5) << tab->tab_name();
  }
  EXPECT_TRUE(capture("mission_home_complete_tab.png"));
}

TEST_F(mission_home_test, every_opening_starts_on_the_daily_tab_and_the_badges_follow_their_managers) {
  auto& lines = mission_info_manager::getInstance();
  ASSERT_TRUE(lines.set_value(0, 12, false));  // line 0: levels 1 and 2 ready
  auto w = open_from_menu();
  ASSERT_TRUE(w && w->current_part());
  EXPECT_EQ(w->current_part()->type(), home::tab::tab_list::TAB_DAILY_MISSION);
  EXPECT_FALSE(badge(w, 0)) << "the selected tab shows no badge";
  EXPECT_TRUE(badge(w, 1));
  {
    // The badge stays a small mark on its own tab, off every tab's caption letters.
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(w->tabs()->get_item(1));
    // All rectangles in this block are taken in the window's space, because the badge of one tab
    // is compared with the captions of all three.
    const auto mark = tab->badge()->get_bounds(w.get());
    const auto own = tab->get_bounds(w.get());
    EXPECT_LE(mark.width, 24);
    EXPECT_GE(mark.x, own.x);
    EXPECT_LE(mark.right(), own.right() + 0.5);
    for (int t = 0; t < 3; ++t) {
      auto* other = dynamic_cast<ui::common::tab::tab_btn_abstract*>(w->tabs()->get_item(t));
      const auto b = other->caption()->text_bounds();
      // Bounds of the caption object in the window's space; the letters start at the offset that
      // text_bounds() gives inside it, hence the sum below.
      const auto at = other->caption()->get_bounds(w.get());
      const float lx = at.x + b.x, ly = at.y + b.y;
      // Two rectangles are apart when one lies wholly to the left, right, above or below the
      // other. One true side is enough, and touching edges count as apart.
      EXPECT_TRUE(mark.right() <= lx || mark.x >= lx + b.width || mark.bottom() <= ly || mark.y >= ly + b.height)
          << "the badge covers the caption of tab " << t;
    }
  }
  auto daily = daily_page(w);
  // The daily page is the one shown, so it is filled, while the mission page has been made but
  // holds no rows until its tab is pressed.
  EXPECT_EQ(rows(daily->list_holder()), 7U);
  EXPECT_EQ(rows(mission_page(w)->list_holder()), 0U) << "a page fills itself at its first showing";
  run(3000);  // the line's toast goes
  EXPECT_TRUE(capture("mission_home_daily.png"));
  // The close button stands inside the title's plate, not over its edges.
  ASSERT_TRUE(w->img_name_bg() && w->btn_close());
  EXPECT_TRUE(vesk::test::lies_within(*w->btn_close(), *w->img_name_bg()));

  select(w, home::tab::tab_list::TAB_MISSION);
  EXPECT_EQ(w->current_part()->type(), home::tab::tab_list::TAB_MISSION);
  // The line is still receivable here; the badge is gone because its tab is now the selected one.
  EXPECT_FALSE(badge(w, 1));
  auto page = mission_page(w);
  EXPECT_EQ(rows(page->list_holder()), 45U) << "no line is complete";
  auto first = row<home::mission::list::item>(page->list_holder(), 0);
  ASSERT_TRUE(first && first->data());
  EXPECT_EQ(first->data()->index(), 0) << "receivable lines first";
  EXPECT_TRUE(first->btn_receive()->visible());
  EXPECT_FALSE(first->progress()->visible());
  auto second = row<home::mission::list::item>(page->list_holder(), 1);
  ASSERT_TRUE(second && second->data());
  // The receive button and the progress bar exclude each other: a row shows the button when its
  // goal is reached and the bar while it is not.
  EXPECT_FALSE(second->btn_receive()->visible());
  EXPECT_TRUE(second->progress()->visible());
  ASSERT_TRUE(first->pic());
  // The picture carries the goal of the line's present level, which is 5 at level 1 and 10 after
  // the first receive.
  EXPECT_EQ(first->pic()->txt_goal()->text(), "5");
  EXPECT_TRUE(capture("mission_home_mission.png"));

  // Two receives of line 0: the row stays first while receivable, then sorts among the rest.
  const double stones = logic::user::user_data::getInstance().star_stone();
  tap(*first->btn_receive()->btn());
  run(100);
  // The row is fetched again because a receive refreshes and sorts the list; the object tapped
  // before need not be the first row any more.
  first = row<home::mission::list::item>(page->list_holder(), 0);
  EXPECT_EQ(first->data()->index(), 0);
  EXPECT_EQ(first->pic()->txt_goal()->text(), "10");
  tap(*first->btn_receive()->btn());
  run(100);
  // The two receives together bring 20 star stones.
  EXPECT_EQ(logic::user::user_data::getInstance().star_stone() - stones, 20);
  EXPECT_EQ(lines.get_info(0)->level(), 3);
  // The mission tab must lose the selection first: a selected tab hides its badge, so checking it
  // there would pass even with a receivable line.
  select(w, home::tab::tab_list::TAB_DAILY_MISSION);
  EXPECT_FALSE(badge(w, 1)) << "no line is receivable any more";

  select(w, home::tab::tab_list::TAB_MISSION_COMPLETE);
  auto done = complete_page(w);
  EXPECT_EQ(rows(done->list_holder()), 2U);
  // The total is asked of the manager, so the expected counter follows the mission table when that
  // grows.
  EXPECT_EQ(done->progress()->txt()->text(), "2/" + std::to_string(mission_manager::getInstance().total_count()));
  run(3000);  // the reward toasts go
  EXPECT_TRUE(capture("mission_home_complete.png"));

  // Closed on the completed tab, opened again on the daily missions.
  tap(*w->btn_close());
  // A second tap while the window is already closing must be harmless; the window still has to be
  // gone after the run below.
  tap(*w->btn_close());
  run(700);
  EXPECT_TRUE(gone(w));
  // This makes a new menu and a new window. The tab chosen in the closed one must not carry over.
  w = open_from_menu();
  ASSERT_TRUE(w && w->current_part());
  EXPECT_EQ(w->current_part()->type(), home::tab::tab_list::TAB_DAILY_MISSION);
}

// The mission tutorial (8) as the window sees it: what it advanced, and what it pointed at.
struct recording_tutorial : logic::services::null_tutorial_service {
  int advances = 0;
  int ends = 0;
  const platform::display_object* pointed = nullptr;
  std::vector<double> offsets;
  // Counts an advance when both arguments are 8 and lets other calls pass uncounted. It answers
  // true in either case.
  bool next_step_if_playing(int in_a, int in_b) override {
    if (in_a == 8 && in_b == 8) ++advances;
    return true;
  }
  // Keeps the last call only, so a test reads the target right after asking. The pointer is
  // compared by address and is not owned here.
  bool next_step_using_obj(const platform::display_object* in_obj, double in_x, double in_y, double in_w,
                           double in_h) override {
    pointed = in_obj;
    offsets = {in_x, in_y, in_w, in_h};
    return true;
  }
  bool end() override {
    // The test expects this count to stay 0 to its end: neither a state that the window cannot
    // serve yet nor its closing may end the tutorial.
    ++ends;
    return true;
  }
  // Plays the tutorial's part by sending the state change event. A listener that can serve the
  // state answers through next_step_using_obj, which sets the pointed object and the offsets.
  void ask(int in_state) {
    events().dispatch_event_with(
        "event_change_tuto_state",
        common_lib::event::event_record{std::any(nlohmann::json{{"type", in_state}, {"additional_info", nullptr}})});
  }
};

TEST_F(mission_home_test, the_mission_tutorial_is_led_through_tab_receive_and_close) {
  auto tutorial = std::make_shared<recording_tutorial>();
  // Installed before the menu is opened, because the menu's own tap already counts as the first
  // advance.
  logic::services::registry::install<logic::services::tutorial_service>(tutorial);
  ASSERT_TRUE(mission_info_manager::getInstance().set_value(0, 5, false));
  auto w = open_from_menu();
  ASSERT_TRUE(w);
  EXPECT_EQ(tutorial->advances, 2) << "the menu's tap and the window's show";
  tutorial->ask(29);
  EXPECT_EQ(tutorial->ends, 0) << "the mission page does not show yet: nobody answers";
  tutorial->ask(28);
  // The tab is cast to display_object because both sides must be pointers to the same base before
  // their addresses are compared.
  EXPECT_EQ(tutorial->pointed,
            dynamic_cast<const platform::display_object*>(w->tabs()->get_item(home::tab::tab_list::TAB_MISSION)));
  EXPECT_EQ(tutorial->offsets, (std::vector<double>{0, 0, 0, 0})) << "the whole tab, as a touch reaches it";
  select(w, home::tab::tab_list::TAB_MISSION);
  EXPECT_EQ(tutorial->advances, 3);
  // The same state as asked above without an answer; now the mission page shows and can point at
  // the button of its first row.
  tutorial->ask(29);
  auto first = row<home::mission::list::item>(mission_page(w)->list_holder(), 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(tutorial->pointed, first->btn_receive().get());
  tap(*first->btn_receive()->btn());
  // The running count is two for the opening, one for the tab and one for this receive; closing
  // brings it to five.
  EXPECT_EQ(tutorial->advances, 4);
  tutorial->ask(30);
  EXPECT_EQ(tutorial->pointed, w->btn_close().get());
  EXPECT_EQ(tutorial->offsets, (std::vector<double>{0, 0, 0, 0}));
  tap(*w->btn_close());
  tap(*w->btn_close());
  EXPECT_EQ(tutorial->advances, 5) << "two quick taps close once and advance once";
  EXPECT_EQ(tutorial->ends, 0);
}

TEST_F(mission_home_test, daily_rows_show_progress_the_receive_button_or_the_received_button) {
  // The progress is set before the window opens, so the page's first fill already has to sort and
  // draw all three row states.
  auto& daily = daily_mission_info_manager::getInstance();
  (void)daily.add_value(5, 1, false, false);  // the login mission reached
  (void)daily.add_value(3, 40, false, false);
  (void)daily.add_value(4, 1, false, false);  // reached, received below
  auto w = open_from_menu();
  ASSERT_TRUE(w);
  // Reached daily missions do not light the mission tab: its badge follows the mission lines, and
  // none has a value here.
  EXPECT_TRUE(badge(w, 1) == false);
  auto page = daily_page(w);
  // Finds a row by its mission index because receiving moves rows about. It searches anew at each
  // call, so it returns the present row, or null when no row carries that index.
  auto item_of = [&](int in_id) -> std::shared_ptr<home::daily_mission::list::item> {
    for (unsigned i = 0; i < rows(page->list_holder()); ++i) {
      auto r = row<home::daily_mission::list::item>(page->list_holder(), static_cast<int>(i));
      if (r && r->data() && r->data()->index() == in_id) return r;
    }
    return nullptr;
  };
  auto r0 = row<home::daily_mission::list::item>(page->list_holder(), 0);
  auto r1 = row<home::daily_mission::list::item>(page->list_holder(), 1);
  ASSERT_TRUE(r0 && r1);
  // Mission 5 was reached before mission 4 above, yet 4 stands first: the order comes from the
  // table and not from the time of reaching.
  EXPECT_EQ(r0->data()->index(), 4) << "reached missions first, in table order";
  EXPECT_EQ(r1->data()->index(), 5);
  auto hunt = item_of(3);
  ASSERT_TRUE(hunt);
  EXPECT_TRUE(hunt->progress()->visible());
  EXPECT_EQ(hunt->progress()->txt()->text(), "40/100");
  // Nothing was added for mission 0, and its row must still show a count instead of an empty text.
  EXPECT_EQ(item_of(0)->progress()->txt()->text(), "0/5") << "no progress record reads 0";

  const double stones = logic::user::user_data::getInstance().star_stone();
  tap(*r0->btn_receive()->btn());
  run(100);
  EXPECT_EQ(logic::user::user_data::getInstance().star_stone() - stones, 90);
  auto boss = item_of(4);
  ASSERT_TRUE(boss);
  // A received row keeps its button in view but disabled and with another caption, which sets it
  // apart from both a receivable row and one in progress.
  EXPECT_TRUE(boss->btn_receive()->visible());
  EXPECT_FALSE(boss->btn_receive()->enabled());
  EXPECT_EQ(boss->btn_receive()->text(),
            logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::REWARD_RECEIVE_COMPLETE));
  // Mission 5 is now the only receivable one, so it moves up to the first row.
  EXPECT_EQ(row<home::daily_mission::list::item>(page->list_holder(), 0)->data()->index(), 5)
      << "the received one sorts among those that cannot be received";
  run(3000);  // the toasts go
  (void)page->list_holder()->get_list()->move(0, -400);
  run(100);
  EXPECT_TRUE(capture("mission_home_daily_states.png"));

  // A new day while the window shows empties the day's progress.
  contents::mission::logic::daily_mission::daily_mission_connect_manager::getInstance().on_reset_req({"h", "1"});
  // The reset reply was handed straight to its handler, with no request sent. The open page has to
  // redraw by itself, and mission 4 must lose its received mark along with its count.
  run(100);
  EXPECT_TRUE(item_of(4)->progress()->visible());
  EXPECT_EQ(item_of(4)->progress()->txt()->text(), "0/1");
}

TEST_F(mission_home_test, the_mission_toast_shows_the_lines_picture_and_keeps_it_for_the_same_kind) {
  auto& nm = logic::notice::notice_manager::getInstance();
  ASSERT_TRUE(nm.show_notice_mission_complete("미션 완료", 99));
  run(100);
  EXPECT_FALSE(ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE_MISSION))
      << "a line without records closes the toast";
  ASSERT_TRUE(mission_info_manager::getInstance().set_value(29, 10, false));
  ASSERT_TRUE(nm.show_notice_mission_complete("미션 완료", 29));
  run(300);
  auto toast = std::dynamic_pointer_cast<ui::popups::notice::notice_mission>(
      ui::popup::gpu::popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE_MISSION));
  ASSERT_TRUE(toast && toast->pic());
  auto pic = std::dynamic_pointer_cast<contents::mission::ui::mission_pic::mission_pic_abstract>(toast->pic());
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->type(), 3);
  EXPECT_EQ(pic->txt_goal()->text(), "+10");
  EXPECT_TRUE(capture("notice_mission.png"));
}

TEST_F(mission_home_test, the_picture_variants_label_their_goals) {
  using contents::mission::ui::mission_pic::mission_pic_factory;
  // Valid kinds run from 0 to 6; the values just outside both ends give null and not a default
  // picture.
  EXPECT_FALSE(mission_pic_factory::make(7));
  EXPECT_FALSE(mission_pic_factory::make(-1));
  // One expected result for each kind with a goal label: the goal passed in, the text it becomes,
  // and whether the picture has a word image.
  struct row_t {
    int kind;
    double goal;
    std::string label;
    bool word;
  };
  // Goals are printed whole and without separators, so 50000 stays "50000". Kind 3 adds a plus
  // sign, and kinds 3 and 4 have no word image.
  for (const auto& r : {row_t{0, 1000, "1000", true}, row_t{1, 5, "5", true}, row_t{2, 50000, "50000", true},
                        row_t{3, 10, "+10", false}, row_t{4, 7, "7", false}, row_t{6, 2000, "2000", true}}) {
    SCOPED_TRACE(r.kind);
    auto pic = mission_pic_factory::make(r.kind);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->type(), r.kind);
    EXPECT_TRUE(pic->set_info(12, r.goal));
    EXPECT_EQ(pic->txt_goal()->text(), r.label);
    EXPECT_EQ(pic->img_word() != nullptr, r.word);
    // A negative picture index is refused. It comes after the label check, so the label above
    // belongs to the accepted call.
    EXPECT_FALSE(pic->set_info(-1, r.goal));
    pic->dispose();
  }
  // Kind 5 has no goal label at all, so it cannot go through the table above, which reads the text
  // of that label.
  auto only = mission_pic_factory::make(5);
  EXPECT_TRUE(only->set_info(36, 3));
  EXPECT_FALSE(only->txt_goal());
  // "overview_img/mission/12.png" is 27 characters long, so the last 27 are compared and the base
  // in front of them may vary. A shorter url would make substr throw.
  EXPECT_EQ(contents::mission::ui::mission_pic::mission_pic_abstract::pic_url(12).substr(
                contents::mission::ui::mission_pic::mission_pic_abstract::pic_url(12).size() - 27),
            "overview_img/mission/12.png");
  only->dispose();
}

}  // namespace
}  // namespace vesk::popups_test
