// The event windows, each made as its own class by the real installers: the event window
// on each of its tabs, the gift popups in both modes, the Christmas popups and the story
// replay window. Each writes its picture under screens/.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/event/api/event_offers.h"
#include "contents/event/events_fixture.h"
#include "contents/event/ui/coupon/coupon.h"
#include "contents/event/ui/event_gift/event_gift.h"
#include "contents/event/ui/event_home/event/event_home_event.h"
#include "contents/event/ui/event_home/event_home.h"
#include "contents/event/ui/event_home/notice/event_home_notice.h"
#include "contents/event/ui/event_home/rows/row_list.h"
#include "contents/event/ui/event_home/tab/tab_item.h"
#include "contents/event/ui/event_home/tab/tab_list.h"
#include "contents/event/ui/event_xmas/event_xmas.h"
#include "contents/event/ui/event_xmas/event_xmas_ingame.h"
#include "contents/event/ui/replay/list/item.h"
#include "contents/event/ui/replay/replay.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "support/popup_kinds.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice.h"
#include "ui/util/gpu/text_button.h"

namespace {

using E = vesk::common_lib::popup::popup_enums;
namespace ev = vesk::contents::event::ui;

// Expected texts are looked up by key when the check runs, so these comparisons follow the
// language table in use. The version row in the notice test is compared with literal strings
// instead.
std::string event_text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

class event_windows : public vesk::events_test::events_fixture {};

TEST_F(event_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  // Each entry ties a popup kind to the class that must be built for it and to its atlas path. The
  // last five kinds share one class and one atlas, so only the kind tells those gift popups apart.
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_EVENT, ev::event_home::event_home, "contents/event/event"),
      VESK_POPUP_KIND(E::POPUP_COUPON, ev::coupon::coupon, "contents/coupon/coupon"),
      VESK_POPUP_KIND(E::POPUP_REPLAY, ev::replay::replay, "contents/replay/replay"),
      VESK_POPUP_KIND(E::POPUP_EVENT_XMAS, ev::event_xmas::event_xmas, "contents/event_xmas/event_xmas"),
      VESK_POPUP_KIND(E::POPUP_EVENT_XMAS_INGAME, ev::event_xmas::event_xmas_ingame,
                      "contents/event_xmas_ingame/event_xmas_ingame"),
      VESK_POPUP_KIND(E::POPUP_EVENT_NEW_YEAR, ev::event_gift::event_gift,
                      "contents/attendance_reward/attendance_reward"),
      VESK_POPUP_KIND(E::POPUP_EVENT_CAFE_10000, ev::event_gift::event_gift,
                      "contents/attendance_reward/attendance_reward"),
      VESK_POPUP_KIND(E::POPUP_EVENT_STORY, ev::event_gift::event_gift, "contents/attendance_reward/attendance_reward"),
      VESK_POPUP_KIND(E::POPUP_EVENT_ART, ev::event_gift::event_gift, "contents/attendance_reward/attendance_reward"),
      VESK_POPUP_KIND(E::POPUP_EVENT_TOP, ev::event_gift::event_gift, "contents/attendance_reward/attendance_reward"),
  });
}

// Maps the argument given at opening to the page that must come up. -1 lands on page 0, while 1, 2
// and 3 pick the page of the same number; later tests rely on 1 for the notice page and 3 for the
// message box.
TEST_F(event_windows, the_event_window_opens_on_the_asked_tab) {
  struct row {
    int arg;
    int page;
    const char* png;
  };
  for (const auto& r : {row{-1, 0, "event_tab_event.png"}, row{1, 1, "event_tab_notice.png"},
                        row{2, 2, "event_tab_attendance.png"}, row{3, 3, "event_tab_message_empty.png"}}) {
    SCOPED_TRACE(r.png);
    auto window = open_kind<ev::event_home::event_home>(E::POPUP_EVENT, r.arg);
    ASSERT_TRUE(window->current_part());
    EXPECT_EQ(window->current_part()->type(), r.page);
    EXPECT_TRUE(capture(r.png));
    // Each pass opens the same kind again, so the window is hidden and given time to close before
    // the next argument is tried. Otherwise a page left over from the pass before could be
    // mistaken for the new one.
    vesk::ui::popup::gpu::popup_manager::getInstance().hide(E::POPUP_EVENT);
    run(700);
    EXPECT_TRUE(gone(window));
  }
}

// With no newer version named by a server, the version row says so instead of asking
// for an update.
TEST_F(event_windows, the_notice_tells_of_a_new_version_only_when_one_is_known) {
  auto window = open_kind<ev::event_home::event_home>(E::POPUP_EVENT, 1);
  auto page = std::dynamic_pointer_cast<ev::event_home::notice::event_home_notice>(window->current_part());
  ASSERT_TRUE(page);
  // The size is asserted, not just expected, because the lines below index the rows directly and a
  // shorter list would be read out of bounds.
  ASSERT_EQ(page->rows().size(), 4u);
  EXPECT_EQ(page->rows()[0].title, "버전 정보");
  // This literal contains the version number itself, so it has to change whenever the version
  // reported by the row does.
  EXPECT_EQ(page->rows()[0].desc, "알려진 새 버전이 없습니다. 지금 버전은 1.7.18입니다.");
  EXPECT_EQ(page->rows()[1].title, event_text("NOTICE_UPDATE_TITLE"));
}

// The desktop opens no web page: each of the notice tab's four links says so, as the event
// tab's do.
TEST_F(event_windows, a_notice_link_without_a_page_says_so) {
  auto window = open_kind<ev::event_home::event_home>(E::POPUP_EVENT, 1);
  auto page = std::dynamic_pointer_cast<ev::event_home::notice::event_home_notice>(window->current_part());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->rows().size(), 4u);
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  for (std::size_t i = 0; i < page->rows().size(); ++i) {
    SCOPED_TRACE(i);
    // All four links raise the same popup kind with the same text. The notice of the previous tap
    // is hidden and left time to go, so that the one found below can only come from this tap.
    popups.hide(E::POPUP_NOTICE);
    run(600);
    page->rows()[i].on_tap();
    run(100);
    const auto toast = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice>(popups.get_popup(E::POPUP_NOTICE));
    // Both halves matter: the cast shows that the popup is the notice class, and is_show that it
    // is on screen and not merely held by the manager.
    ASSERT_TRUE(toast && popups.is_show(E::POPUP_NOTICE));
    EXPECT_EQ(toast->txt_msg()->text(), event_text("WEBPAGE_UNAVAILABLE"));
  }
}

TEST_F(event_windows, an_event_link_without_a_page_says_so_and_grants_nothing) {
  // Opens on the notice page first, so the alarm on tab 0 is read before the event page has been
  // shown. The switch to that page is then made by hand.
  auto window = open_kind<ev::event_home::event_home>(E::POPUP_EVENT, 1);
  // A raw pointer that is read again after the taps, so the test counts on the tab list keeping
  // this item through the page switch.
  auto* badge_tab = dynamic_cast<ev::event_home::tab::tab_item*>(window->tabs()->get_item(0));
  ASSERT_TRUE(badge_tab);
  EXPECT_TRUE(badge_tab->is_alarm_enable()) << "three rewards to take";
  (void)window->tabs()->reset(0);
  // Has to be fetched after the switch to tab 0. Before it the current part is the notice page,
  // and this cast would give null.
  auto page = std::dynamic_pointer_cast<ev::event_home::event::event_home_event>(window->current_part());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->rows().size(), 3u);
  // Ties row 1 to event 1101. The last part of the test completes that key and then looks at this
  // same row.
  EXPECT_EQ(page->rows()[1].key, 1101);
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  // The desktop has no page to open: each link says so, and its return grants nothing.
  for (std::size_t i = 0; i < page->rows().size(); ++i) {
    SCOPED_TRACE(i);
    popups.hide(E::POPUP_NOTICE);
    run(600);
    page->rows()[i].on_tap();
    run(100);
    const auto toast = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice>(popups.get_popup(E::POPUP_NOTICE));
    ASSERT_TRUE(toast && popups.is_show(E::POPUP_NOTICE));
    EXPECT_EQ(toast->txt_msg()->text(), event_text("WEBPAGE_UNAVAILABLE"));
    // -1 means that no event is waiting for a return from its page. With nothing waiting,
    // check_event_complete has nothing to grant and returns false, and the row stays enabled for
    // another try.
    EXPECT_EQ(etc.deactivate_event_type(), -1);
    EXPECT_FALSE(vesk::contents::event::api::offers().check_event_complete());
    EXPECT_TRUE(page->rows()[i].enabled);
  }
  EXPECT_TRUE(badge_tab->is_alarm_enable()) << "the rewards are still to take";
  // Back from a page that did open, the event is granted and the row shows its done mark.
  etc.set_deactivate_event_type(1101);
  // Uses the key set just above as the event being returned from. This is the same call that
  // returned false in the loop, so the pending key alone makes the difference.
  ASSERT_TRUE(vesk::contents::event::api::offers().check_event_complete());
  // Gives the page time to take in the grant. The row is then read afresh through rows(), not from
  // a copy taken earlier.
  run(50);
  EXPECT_FALSE(page->rows()[1].enabled);
  EXPECT_EQ(page->rows()[1].button, event_text("EVENT_DONE"));
}

TEST_F(event_windows, gift_popups_in_take_and_normal_mode) {
  // The argument picks the mode: true is take mode, where the button only closes the popup, and
  // false is normal mode, where the action leads on to the event window.
  auto take = open_kind<ev::event_gift::event_gift>(E::POPUP_EVENT_NEW_YEAR, true);
  EXPECT_EQ(take->txt_help()->text(), event_text("EVENT_NEW_YEAR_RECEIVE"));
  ASSERT_TRUE(take->btn_action());
  EXPECT_TRUE(capture("event_new_year.png"));
  tap(*take->btn_action());
  run(700);
  EXPECT_TRUE(gone(take));
  EXPECT_FALSE(is_show(E::POPUP_EVENT)) << "take mode only closes";

  auto normal = open_kind<ev::event_gift::event_gift>(E::POPUP_EVENT_TOP, false);
  EXPECT_EQ(normal->txt_help()->text(), event_text("EVENT_TOP_MAKE"));
  tap_at(5, 5);
  EXPECT_FALSE(gone(normal)) << "a tap outside does nothing";
  normal->on_action();
  run(700);
  EXPECT_TRUE(gone(normal));
  // The action opened this window, not the test, so it is looked up by kind. Page 3 below is the
  // one that the tab test reaches with argument 3.
  auto window = std::dynamic_pointer_cast<ev::event_home::event_home>(registered(E::POPUP_EVENT));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->current_part()->type(), 3) << "the message box";
}

TEST_F(event_windows, the_christmas_popups_show_their_texts) {
  auto xmas = open_kind<ev::event_xmas::event_xmas>(E::POPUP_EVENT_XMAS);
  ASSERT_TRUE(xmas->hero());
  run(500);
  EXPECT_TRUE(capture("event_xmas.png"));
  // Opened while the first Christmas popup is still up, so the two kinds must be able to exist
  // side by side. They are closed in reverse order and share one wait.
  auto buff = open_kind<ev::event_xmas::event_xmas_ingame>(E::POPUP_EVENT_XMAS_INGAME);
  EXPECT_TRUE(capture("event_xmas_ingame.png"));
  buff->on_close();
  xmas->on_close();
  run(700);
  EXPECT_TRUE(gone(xmas) && gone(buff));
}

TEST_F(event_windows, replay_lists_every_story_and_plays_only_the_seen_ones) {
  auto window = open_kind<ev::replay::replay>(E::POPUP_REPLAY);
  auto l = window->list();
  ASSERT_TRUE(l);
  ASSERT_EQ(l->rows().size(), 21u);
  EXPECT_EQ(l->rows()[0].title, event_text("INTRO"));
  for (const auto& r : l->rows()) EXPECT_FALSE(r.enabled);
  // Viewing story 5 is refused while it is unseen. The same call at the end of the test succeeds,
  // with push_data for that story in between.
  EXPECT_FALSE(window->view(5));
  // Each row in view has its slot frame; no check mark while nothing was seen.
  const auto row_at = [&l](unsigned in_i) {
    return std::dynamic_pointer_cast<ev::replay::list::item>(l->get_item(in_i));
  };
  // The loop below reads items 0 to 4, so the list must have got past index 4 before they are
  // asked for.
  ASSERT_GT(l->info_index(), 4u);
  for (unsigned i = 0; i < 5; ++i) {
    auto r = row_at(i);
    ASSERT_TRUE(r && r->img_slot() && r->img_check()) << i;
    EXPECT_EQ(r->img_slot()->get_texture()->name(), "slot");
    EXPECT_EQ(r->img_check()->get_texture()->name(), "check");
    // The check image exists on an unseen row too and is only hidden, which is why its texture can
    // be tested above.
    EXPECT_FALSE(r->img_check()->visible()) << i;
  }
  EXPECT_TRUE(capture("replay.png"));
  ASSERT_TRUE(vesk::logic::services::stories().push_data(5, false));
  // Rebuilt after the story was seen, its row (the fifth) shows the mark.
  ASSERT_TRUE(vesk::ui::popup::gpu::popup_manager::getInstance().show(E::POPUP_REPLAY));
  run(100);
  // Index 4 counts from zero, so it is the fifth row and holds key 5. The item is fetched again
  // because showing the popup rebuilds the rows, while l must still be the list of the reopened
  // window.
  ASSERT_TRUE(row_at(4) && row_at(4)->info().key == 5);
  EXPECT_TRUE(row_at(4)->img_check()->visible());
  // The neighbouring row guards against a rebuild that marks every row instead of the seen one.
  EXPECT_FALSE(row_at(3)->img_check()->visible());
  EXPECT_TRUE(capture("replay_seen.png"));
  EXPECT_TRUE(window->view(5));
  run(100);
  EXPECT_TRUE(is_show(E::POPUP_STORY));
}

}  // namespace
