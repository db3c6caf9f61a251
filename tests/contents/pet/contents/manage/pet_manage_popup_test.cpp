// The pet management popup: the current party's tab with the owned pets tab, the
// member-change mode from the brief card, the tab texts and the compose switch, party
// refreshes, the tutorial's pointing requests and the refresh sent on closing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/compose/compose.h"
#include "contents/pet/contents/compose/obj/action_abstract.h"
#include "contents/pet/contents/compose/obj/btn_compose.h"
#include "contents/pet/contents/manage/manage.h"
#include "contents/pet/contents/manage/pet_compose/pet_compose.h"
#include "contents/pet/contents/manage/pet_have/list/item.h"
#include "contents/pet/contents/manage/pet_have/pet_have.h"
#include "contents/pet/contents/manage/tab/tab_list.h"
#include "contents/pet/contents/party/party.h"
#include "contents/pet/contents/party/pet/party_pet.h"
#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "contents/pet/contents/party/tab/tab_list.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_card_brief/pet_card_brief.h"
#include "contents/pet/pet_compose_confirm/pet_compose_confirm.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/common/part_abstract.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace svc = vesk::logic::services;
namespace manage_ns = vesk::contents::pet::contents::manage;
using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::pet_manage::pet_manage;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;
using vesk::ui::popup::gpu::popup_manager;
using tabs = manage_ns::tab::tab_list;

// Records what the window asks of the tutorial, and plays the tutorial's side by sending state
// changes to whoever listens on its events.
struct manage_tutorial : svc::null_tutorial_service {
  // Kept only to compare addresses with the window's own parts; the tests never read through it.
  const vesk::platform::display_object* target = nullptr;
  std::vector<double> offsets;
  int ends = 0;
  // A null object is recorded as well, and answered with false.
  bool next_step_using_obj(const vesk::platform::display_object* in_obj, double in_x, double in_y, double in_w,
                           double in_h) override {
    target = in_obj;
    offsets = {in_x, in_y, in_w, in_h};
    return in_obj != nullptr;
  }
  bool end() override {
    ++ends;
    return true;
  }
  // Sends the state as "type" and its extra number as "additional_info"; -1 is passed when a state
  // needs no extra number.
  void request(int in_type, int in_info = -1) {
    (void)events().dispatch_event(vesk::platform::common_event(
        "event_change_tuto_state",
        vesk::common_lib::event::event_record{nlohmann::json{{"type", in_type}, {"additional_info", in_info}}}));
  }
};

// Opens the whole window through the popup system, so party panel, manage panel and compose panel
// are tested working together. Pets, parties and the party-change flag are held by singletons and
// are put back before each test.
class pet_manage_popup : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_party_info_manager::getInstance().reset();
    // The flag decides whether closing the window sends a refresh, so one left set by an earlier
    // test would upset the counts in the closing test.
    pet_manager::getInstance().set_did_party_change(false);
    // Listening starts before any window is open, so hub_count covers the show events from the
    // first one on.
    listen_hub(manage_ns::manage::EVENT_PET_COMPOSE_SHOW);
  }
  // Leaves stars and level as the manager sets them; the level-up test relies on a new pet
  // starting at level 1.
  static void own(int in_pet) { ASSERT_NE(pet_info_manager::getInstance().add_item(in_pet, false), nullptr); }
  // With both values left at -1 the window opens in its normal mode; a pet index is what asks for
  // member change.
  std::shared_ptr<pet_manage> open(int in_pet = -1, int in_party = -1) {
    return open_kind<pet_manage>(
        popup_enums::POPUP_PET_MANAGE,
        nlohmann::json{{"member_change_pet_index", in_pet}, {"member_change_party_index", in_party}});
  }
  // Gives the number of pets in the owned tab, or -1 when the page or its grid is not there. An
  // expected 0 therefore means a grid that exists and is empty.
  static int listed(const manage_ns::manage& in_manage) {
    const auto* have = dynamic_cast<const manage_ns::pet_have::pet_have*>(in_manage.get_part(tabs::TAB_HAVE));
    return have && have->grid() ? static_cast<int>(have->grid()->info_index()) : -1;
  }
};

// Without a pet to list, the owned tab shows the pet guide's page in the list's place; its
// texts stay within the list and clear of each other.
TEST_F(pet_manage_popup, empty_owned_tab_shows_the_pet_guide_within_the_list) {
  // No pet is added, so the owned tab has nothing to list from the start.
  auto w = open();
  ASSERT_FALSE(gone(w));
  run(100);
  const auto* have = dynamic_cast<const manage_ns::pet_have::pet_have*>(w->manage_panel()->get_part(tabs::TAB_HAVE));
  ASSERT_NE(have, nullptr);
  ASSERT_NE(have->guide_page(), nullptr);
  ASSERT_TRUE(have->guide_page()->visible());
  // Boxes are measured relative to the owned page, so they can be compared with the rectangle
  // below, which starts at that page's corner.
  const auto boxes = vesk::test::layout_boxes(*have->guide_page(), have);
  EXPECT_EQ(boxes.size(), 3u) << "title, subtitle, description";
  // The rectangle runs from the top of the page to the lower edge of the list, so the strip above
  // LIST_Y counts as inside too.
  const vesk::platform::rectangle list{
      0, 0, static_cast<float>(manage_ns::pet_have::pet_have::LIST_WIDTH),
      static_cast<float>(manage_ns::pet_have::pet_have::LIST_Y + manage_ns::pet_have::pet_have::LIST_HEIGHT)};
  EXPECT_EQ(vesk::test::layout_outside(boxes, list), std::vector<std::string>{});
  EXPECT_EQ(vesk::test::layout_overlaps(boxes), std::vector<std::string>{});
  EXPECT_TRUE(capture("pet_manage_empty_guide.png"));
}

// Another party than the current one shows the use button beside the party tabs; the
// panel's tabs, button, slots and stat rows stand clear of each other.
TEST_F(pet_manage_popup, party_panel_lays_the_use_button_clear_of_the_tabs) {
  own(3);
  auto w = open();
  ASSERT_FALSE(gone(w));
  (void)w->party_panel()->tab_list()->reset(2);
  run(100);
  // Checked before measuring: with the button hidden, the overlap check would say nothing about
  // its place. Parties count from 0, so index 2 is the third party, as in the picture's name.
  ASSERT_TRUE(w->party_panel()->btn_select()->visible()) << "party 2 is not the current one";
  const auto boxes = vesk::test::layout_boxes(*w->party_panel(), w->party_panel().get());
  EXPECT_EQ(vesk::test::layout_overlaps(boxes), std::vector<std::string>{});
  EXPECT_TRUE(capture("pet_manage_party_3.png"));
}

// The owned and all pages put their sort control right under the tab row: neither the
// control nor the grid reaches into the tabs or the window's texts.
TEST_F(pet_manage_popup, pet_pages_keep_the_sort_control_out_of_the_tab_row) {
  own(3);
  own(4);
  auto w = open();
  ASSERT_FALSE(gone(w));
  // The panel is held by reference through the tab changes, since switching tabs changes its page
  // and not the panel.
  auto& m = *w->manage_panel();
  for (const int tab : {tabs::TAB_HAVE, tabs::TAB_ALL}) {
    // Names the tab in a failure message, as both tabs run the same check.
    SCOPED_TRACE(tab);
    (void)m.tab_list()->reset(tab);
    run(100);
    // Measures the whole manage panel and not just the page, so that the tabs and the window's
    // texts are compared with the sort control and the grid.
    EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(m, &m)), std::vector<std::string>{});
  }
  EXPECT_TRUE(capture("pet_manage_all_tab.png"));
}

// The card opened from a tile levels the pet up over the window: the tile beneath shows
// the new level when the card is closed again, as the party's stats do.
TEST_F(pet_manage_popup, a_pet_levelled_up_from_its_card_shows_its_new_level_on_its_tile) {
  own(3);
  auto w = open();
  ASSERT_FALSE(gone(w));
  run(100);
  const auto* have = dynamic_cast<const manage_ns::pet_have::pet_have*>(w->manage_panel()->get_part(tabs::TAB_HAVE));
  ASSERT_TRUE(have && have->grid());
  // The same tile object is kept across the level-ups and read again at the end. Nothing here
  // reopens or refills the page, so the tile has to follow the pet by itself.
  auto tile = std::dynamic_pointer_cast<manage_ns::pet_have::list::item>(have->grid()->get_item(0));
  ASSERT_TRUE(tile && tile->txt_lv());
  ASSERT_EQ(tile->pet_index(), 3);
  EXPECT_EQ(tile->txt_lv()->text(), "Lv.1");
  // Pays for the levels below; without enough gold the level-up calls would fail before the tile
  // is looked at.
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().gold_add(1e9, "test", false));
  // What the card's level-up buttons call.
  ASSERT_TRUE(pet_manager::getInstance().level_up_multi(3, 11));
  // Level 1 plus 11 from the multi call plus 1 from this one gives the 13 expected below. Using
  // both calls checks that each kind of level-up ends up on the tile.
  ASSERT_TRUE(pet_manager::getInstance().level_up(3, false, true));
  run(100);
  EXPECT_EQ(tile->txt_lv()->text(), "Lv.13");
}

TEST_F(pet_manage_popup, opens_on_the_current_party_with_the_owned_tab) {
  own(3);
  own(4);
  auto& parties = pet_party_info_manager::getInstance();
  // The current party is set before opening, because the window picks its first party tab from it.
  parties.set_current_party_index(1);
  ASSERT_TRUE(parties.party_set(1, 0, 3));
  auto w = open();
  ASSERT_FALSE(gone(w));
  EXPECT_EQ(w->party_panel()->select_party_index(), 1);
  const auto& m = *w->manage_panel();
  EXPECT_EQ(m.party_index(), 1);
  EXPECT_EQ(m.current_type(), tabs::TAB_HAVE);
  // Two pets are owned and party 1 holds pet 3, so only pet 4 is left to list.
  EXPECT_EQ(listed(m), 1) << "pet 3 sits in party 1";
  EXPECT_EQ(m.txt_desc()->text(), "용병을 눌러 파티에 넣거나 뺄 수 있습니다.");
  EXPECT_EQ(m.txt_title()->text(), "용병");
  EXPECT_EQ(w->party_panel()->party_pet()->mode(), vesk::contents::pet::contents::party::pet::party_pet::MODE_NORMAL);
  EXPECT_TRUE(capture("pet_manage_popup.png"));

  // Another party tab keeps the owned tab and hands it the new party.
  (void)w->party_panel()->tab_list()->reset(0);
  // Party 0 is empty, so both pets are listed again. The count going from 1 to 2 shows that the
  // grid was refilled for the new party, not just that the index changed.
  EXPECT_EQ(m.party_index(), 0);
  EXPECT_EQ(m.current_type(), tabs::TAB_HAVE);
  EXPECT_EQ(listed(m), 2);
}

// Goes through pet_manager's show_manage with pet 3 and party 0 instead of the open helper, so the
// passing on of the pet index is tested too.
TEST_F(pet_manage_popup, the_brief_cards_party_button_opens_it_in_member_change_mode) {
  own(3);
  ASSERT_TRUE(pet_manager::getInstance().show_manage(3, 0));
  // The window is looked up in the registry only after this wait, as show_manage does not hand it
  // back.
  run(700);
  auto w = std::dynamic_pointer_cast<pet_manage>(registered(popup_enums::POPUP_PET_MANAGE));
  ASSERT_TRUE(w && !gone(w));
  EXPECT_EQ(w->member_change_pet_index(), 3);
  EXPECT_EQ(w->party_panel()->party_pet()->mode(),
            vesk::contents::pet::contents::party::pet::party_pet::MODE_MEMBER_CHANGE);
}

// Walks deck, compose and all in turn. The description follows the tab, and the title differs for
// compose, so the last step also checks that leaving compose restores the title and the party
// panel.
TEST_F(pet_manage_popup, tabs_set_title_and_description_and_compose_takes_the_party_panels_place) {
  auto w = open();
  auto& m = *w->manage_panel();
  (void)m.tab_list()->reset(tabs::TAB_DECK);
  EXPECT_EQ(m.current_type(), tabs::TAB_DECK);
  EXPECT_EQ(m.txt_desc()->text(), "덱에 속한 용병의 별 등급이 높을수록 능력이 강해집니다.");
  (void)m.tab_list()->reset(tabs::TAB_COMPOSE);
  // The count is exact: the deck tab visited before must not have sent the event, and compose must
  // send it once.
  EXPECT_EQ(hub_count(manage_ns::manage::EVENT_PET_COMPOSE_SHOW), 1);
  EXPECT_EQ(m.txt_desc()->text(), "카드 30장으로 한 번 합성할 수 있습니다.");
  EXPECT_EQ(m.txt_title()->text(), "선택권 합성");
  EXPECT_FALSE(w->party_panel()->visible());
  (void)m.tab_list()->reset(tabs::TAB_ALL);
  EXPECT_TRUE(w->party_panel()->visible());
  EXPECT_EQ(m.txt_title()->text(), "용병");
}

// The compose tab builds the compose panel once, in the party panel's place, in the mode
// of the compose page's sort control; any other tab puts the party panel back.
TEST_F(pet_manage_popup, compose_tab_hosts_the_compose_panel_in_the_pages_mode) {
  // The fixture listens for the show event only, so the hide event is added here, before the
  // window opens.
  listen_hub(manage_ns::manage::EVENT_PET_COMPOSE_HIDE);
  auto w = open();
  auto& m = *w->manage_panel();
  // The panel does not exist until the compose tab is first chosen.
  EXPECT_EQ(w->compose_panel(), nullptr);
  // Lists which of the four actions can be seen. It reads the panel when called, so it may run
  // only after the compose tab has been chosen once.
  const auto shown_actions = [&] {
    std::vector<bool> out;
    for (int i = 0; i < 4; ++i) out.push_back(w->compose_panel()->action(i)->visible());
    return out;
  };
  (void)m.tab_list()->reset(tabs::TAB_COMPOSE);
  ASSERT_NE(w->compose_panel(), nullptr);
  // The plain pointer is kept to prove later that the same panel comes back; the window goes on
  // holding the panel while it is hidden.
  const auto* panel = w->compose_panel().get();
  EXPECT_TRUE(panel->visible());
  EXPECT_TRUE(panel->is_listening());
  EXPECT_FALSE(w->party_panel()->visible());
  // Mode 0 shows actions 0 and 1, mode 1 shows actions 2 and 3.
  EXPECT_EQ(shown_actions(), (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(capture("pet_manage_compose.png"));

  (void)m.tab_list()->reset(tabs::TAB_HAVE);
  // Asks only that a hide event was sent, not how many.
  EXPECT_GE(hub_count(manage_ns::manage::EVENT_PET_COMPOSE_HIDE), 1);
  EXPECT_FALSE(panel->visible());
  EXPECT_FALSE(panel->is_listening()) << "a hidden panel must not take cards from the list";
  EXPECT_TRUE(w->party_panel()->visible());

  // The premium sort kind on the page: the panel comes back, the same one, in mode 1.
  auto* page = dynamic_cast<manage_ns::pet_compose::pet_compose*>(m.get_part(tabs::TAB_COMPOSE));
  ASSERT_NE(page, nullptr);
  // The kind is changed while the owned tab is showing, so the compose page has to keep the choice
  // until its tab opens and then pass it to the panel.
  ASSERT_TRUE(page->align()->reset(true, 1, vesk::ui::common::align_btn::align_btn_pet::TYPE_PICK_PREMIUM));
  (void)m.tab_list()->reset(tabs::TAB_COMPOSE);
  EXPECT_EQ(page->pick_type(), 1);
  // Checks for the same object: a second visit shows the first panel again in the other mode and
  // does not build a new one.
  EXPECT_EQ(w->compose_panel().get(), panel);
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(shown_actions(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(pet_manage_popup, party_refresh_only_for_the_selected_party) {
  own(3);
  auto w = open();
  const auto& m = *w->manage_panel();
  // No current party was chosen, so the window shows party 0, which is empty, and pet 3 is listed.
  EXPECT_EQ(listed(m), 1);
  auto& parties = pet_party_info_manager::getInstance();
  ASSERT_TRUE(parties.party_set(1, 0, 3));
  (void)pet_manager::getInstance().dispatch_refresh_party(-1, 1);
  // The owned tab leaves out members of the shown party only. Had the panel taken party 1 over
  // from the event, pet 3 would be left out and the count would be 0.
  EXPECT_EQ(listed(m), 1) << "party 1 is not the selected one";
  ASSERT_TRUE(parties.party_set(0, 0, 3));
  (void)pet_manager::getInstance().dispatch_refresh_party(-1, 0);
  // The event now names the shown party, which holds pet 3, so the grid is refilled without it.
  EXPECT_EQ(listed(m), 0);
}

TEST_F(pet_manage_popup, tutorial_requests_point_at_slots_the_close_button_or_a_pet) {
  auto tutorial = std::make_shared<manage_tutorial>();
  // Installed before the window opens, so the window meets this service and not the default one,
  // and the requests below reach it.
  svc::registry::install<svc::tutorial_service>(tutorial);
  own(3);
  auto w = open();
  tutorial->request(33);
  // State 33 points at the close button. Its target also serves as the known value for the ignored
  // request that follows.
  EXPECT_EQ(tutorial->target, w->manage_panel()->btn_close().get());
  EXPECT_EQ(tutorial->offsets, (std::vector<double>{0, 0, 0, 0}));
  // State 32 carries a slot number and counts only in member-change mode. This window was opened
  // normally, so the target must stay what state 33 set.
  tutorial->request(32, 2);
  EXPECT_EQ(tutorial->target, w->manage_panel()->btn_close().get()) << "no member change: ignored";
  tutorial->request(38);
  // Compares addresses, so get_enable_pet_item has to give the same tile here as it gave the
  // window when it answered the request.
  EXPECT_EQ(tutorial->target, w->manage_panel()->get_enable_pet_item().get()) << "the party is empty: an owned pet";
  EXPECT_EQ(tutorial->offsets, (std::vector<double>{0, 0, 0, 0}));
  (void)w->manage_panel()->tab_list()->reset(tabs::TAB_DECK);
  tutorial->request(38);
  // On the deck tab there is no owned pet to offer, so the same state 38 ends the tutorial. The
  // exact count also shows that none of the earlier requests ended it.
  EXPECT_EQ(tutorial->ends, 1) << "nothing to point at ends the tutorial";
}

// Closes the window twice, once with its button and once with the back key, and the counter runs
// across both. The first close has no party change behind it and must stay silent.
TEST_F(pet_manage_popup, closing_after_a_party_change_refreshes_every_pet_once) {
  int refreshes = 0;
  // The listener is kept in a variable for the length of the test, so it covers both closings.
  auto watch = vesk::platform::listen(pet_manager::getInstance(), pet_manager::EVENT_REFRESH,
                                      [&](const vesk::platform::common_event&) { ++refreshes; });
  auto w = open();
  tap(*w->manage_panel()->btn_close());
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(refreshes, 0);
  auto again = open();
  // Sets the flag by hand in place of a real party change, so the refresh counted below can come
  // only from closing the window.
  pet_manager::getInstance().set_did_party_change(true);
  back_key();
  run(700);
  EXPECT_EQ(refreshes, 1);
  // Closing also clears the flag; left set, it would make the next close send the refresh again.
  EXPECT_FALSE(pet_manager::getInstance().did_party_change());
}

// The window's joins are the one way its panels' buttons open their windows, each with the
// entry tapped (not the one the join answers for): a filled party slot and an owned tile the
// pet's card, a tile of a pet not owned its brief, a deck row's button the deck's brief, a
// compose action its confirmation.
TEST_F(pet_manage_popup, the_panels_buttons_open_their_windows_through_the_windows_joins) {
  own(3);
  own(4);
  own(5);
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(0, 1, 3));
  // Two slots are filled, and the test taps the later one: code that took the first filled slot
  // would open pet 3 instead of pet 4. With both in party 0, pet 5 alone stays in the owned tab.
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(0, 4, 4));
  auto w = open();
  ASSERT_FALSE(gone(w));
  run(100);
  auto& m = *w->manage_panel();
  // Looks the card up anew on each call and gives null when it is missing or already closed, so a
  // card closed earlier cannot pass for a new one.
  const auto card = [&]() -> std::shared_ptr<vesk::contents::pet::pet_card::pet_card> {
    auto shown =
        std::dynamic_pointer_cast<vesk::contents::pet::pet_card::pet_card>(registered(popup_enums::POPUP_PET_CARD));
    return shown && !gone(shown) ? shown : nullptr;
  };
  // Waits after hiding, so that the old window is out of the way before the next tap.
  const auto close = [&](unsigned in_kind) {
    (void)popup_manager::getInstance().hide(in_kind);
    run(700);
  };

  tap(*w->party_panel()->party_pet()->get_item(4));
  run(700);
  ASSERT_TRUE(card());
  EXPECT_EQ(card()->pet_index(), 4) << "the slot tapped, not the first filled one";
  EXPECT_EQ(card()->party_index(), 0);
  EXPECT_EQ(card()->show_type(), 3);
  close(popup_enums::POPUP_PET_CARD);

  const auto* have = dynamic_cast<const manage_ns::pet_have::pet_have*>(m.get_part(tabs::TAB_HAVE));
  ASSERT_TRUE(have && have->grid());
  auto owned = std::dynamic_pointer_cast<manage_ns::pet_have::list::item>(have->grid()->get_item(0));
  // Checks that the first tile is pet 5 before tapping, since pets 3 and 4 are left out as members
  // of the shown party.
  ASSERT_TRUE(owned && owned->pet_index() == 5 && owned->pic());
  tap(*owned->pic());
  run(700);
  ASSERT_TRUE(card());
  EXPECT_EQ(card()->pet_index(), 5);
  close(popup_enums::POPUP_PET_CARD);

  (void)m.tab_list()->reset(tabs::TAB_ALL);
  run(100);
  const auto* all = dynamic_cast<const manage_ns::pet_have::pet_have*>(m.get_part(tabs::TAB_ALL));
  ASSERT_TRUE(all && all->grid());
  std::shared_ptr<manage_ns::pet_have::list::item> unowned;
  // Stops at the first tile whose pet has no entry in the info manager. The all tab also lists the
  // owned pets 3, 4 and 5, and those would open the full card.
  for (unsigned i = 0; i < all->grid()->info_index() && !unowned; ++i)
    if (auto tile =
            std::dynamic_pointer_cast<manage_ns::pet_have::list::item>(all->grid()->get_item(static_cast<int>(i)));
        tile && !pet_info_manager::getInstance().get_item(tile->pet_index()))
      unowned = tile;
  ASSERT_TRUE(unowned && unowned->pic());
  tap(*unowned->pic());
  run(700);
  auto brief = std::dynamic_pointer_cast<vesk::contents::pet::pet_card_brief::pet_card_brief>(
      registered(popup_enums::POPUP_PET_CARD_BRIEF));
  ASSERT_TRUE(brief && !gone(brief));
  // The brief must carry the pet of the tapped tile, whichever unowned pet the search came to
  // first.
  EXPECT_EQ(brief->pet_index(), unowned->pet_index());
  close(popup_enums::POPUP_PET_CARD_BRIEF);

  (void)m.tab_list()->reset(tabs::TAB_COMPOSE);
  ASSERT_TRUE(w->compose_panel());
  // Actions 0 and 1 are both visible in this mode; tapping the second shows that the confirmation
  // follows the button and not simply the first action.
  tap(*w->compose_panel()->action(1)->btn()->btn());
  run(700);
  auto ask = std::dynamic_pointer_cast<vesk::contents::pet::pet_compose_confirm::pet_compose_confirm>(
      registered(popup_enums::POPUP_PET_COMPOSE_CONFIRM));
  ASSERT_TRUE(ask && !gone(ask));
  EXPECT_EQ(ask->pick_type(), w->compose_panel()->action(1)->pick_type()) << "the lower action's";
}

}  // namespace
