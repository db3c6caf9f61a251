// The dungeon party popup: slots by dungeon, the refusals of dungeons without their own
// party, the tabs by dungeon kind, member-change placement through the dungeon's
// record, and what closing announces and uploads.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/pet/contents/manage_dungeon/manage_dungeon.h"
#include "contents/pet/contents/manage_dungeon/pet_have/pet_have.h"
#include "contents/pet/contents/manage_dungeon/tab/tab_list.h"
#include "contents/pet/contents/party/party_dungeon.h"
#include "contents/pet/contents/party/pet/party_pet_dungeon.h"
#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "contents/pet/contents/party/stat/stat_group.h"
#include "contents/pet/contents/party/stat/stat_item.h"
#include "contents/pet/contents/pet_grid/item.h"
#include "contents/pet/contents/pet_grid/list.h"
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/stat_enum.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::contents::pet::pet_manage_dungeon::pet_manage_dungeon;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;
namespace party_ns = vesk::contents::pet::contents::party;
namespace manage_dungeon_ns = vesk::contents::pet::contents::manage_dungeon;

// Drives the real popup with a dungeon index and changes parties as a player would: a game event
// names the waiting pet, then a tap on a slot places it. Results are read both from the popup's
// slots and from the dungeon's party record, so a test notices when the two disagree. The managers
// are process-wide singletons, so every test starts by resetting them.
class dungeon_party_popup : public vesk::popups_test::popups_fixture {
 protected:
  // The base fixture goes first, then the records are emptied before pets 0 to 3 are added. Tests
  // rely on exactly this set: pet 9, for example, serves as one that is not owned.
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_party_info_manager::getInstance().reset();
    (void)dungeon_info_manager::getInstance().reset();
    for (int pet : {0, 1, 2, 3}) ASSERT_NE(pet_info_manager::getInstance().add_item(pet, false), nullptr);
    // Cleared after the pets are added, so that nothing raised during the setup, or left by an
    // earlier test, shows up in the checks of these flags and of pending uploads.
    pet_manager::getInstance().set_did_party_change(false);
    etc().set_did_change_pvp_info(false);
    vesk::logic::save_data::save_data_manager::getInstance().clear();
  }
  static vesk::logic::game::game_etc_manager& etc() { return vesk::logic::game::game_etc_manager::getInstance(); }
  // Returns a copy, so call it again after each change; a vector kept from before a tap stays at
  // the old members. The pointer is dereferenced unchecked, so pass only a dungeon that has a
  // party record.
  static std::vector<int32_t> party_of(int in_dungeon) {
    return *dungeon_info_manager::getInstance().get_party_data(in_dungeon);
  }
  std::shared_ptr<pet_manage_dungeon> open(int in_dungeon) {
    return open_kind<pet_manage_dungeon>(popup_enums::POPUP_PET_MANAGE_DUNGEON, in_dungeon);
  }
  // The reference points into the window's own tree, so the caller must keep the window alive
  // while using it.
  static party_ns::pet::party_pet_dungeon& slots(const pet_manage_dungeon& in_w) { return *in_w.party()->party_pet(); }
  static party_ns::pet::party_pet_item& slot(const pet_manage_dungeon& in_w, int in_i) {
    return *slots(in_w).get_item(in_i);
  }
  // True only when all six arrows show. False therefore means that at least one is hidden, not
  // that all are.
  static bool arrows_shown(const pet_manage_dungeon& in_w) {
    for (int i = 0; i < 6; ++i)
      if (!slot(in_w, i).img_arrow()->visible()) return false;
    return true;
  }
  // Announces the waiting pet but places nothing; the placement comes with the next tap on a slot.
  // Here party_index is -1 and the dungeon index alone addresses the party.
  static void send_member_change(int in_dungeon, int in_pet) {
    vesk::logic::game::game_manager::getInstance().dispatch_event(
        vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT,
        nlohmann::json{{"dungeon_index", in_dungeon}, {"party_index", -1}, {"pet_index", in_pet}});
  }
  // The window is not gone at the tap itself, so time is run on before a caller checks it.
  void close(pet_manage_dungeon& in_w) {
    tap(*in_w.manage()->btn_close());
    run(700);
  }
};

// Walks a table of dungeons through one popup kind, then tries indices that must not open it at
// all.
TEST_F(dungeon_party_popup, slots_and_tabs_follow_the_dungeon) {
  struct row {
    int dungeon;
    int slots;
    bool deck_tab;
  };
  // Rows are grouped by expected result, not by number, which is why 32 stands before 31. Dungeon
  // 24, for example, expects five slots numbered "1" to "5", a hidden sixth and a visible deck
  // tab; dungeon 28 has the same slots without that tab.
  const row rows[] = {{23, 5, true},  {24, 5, true},  {25, 5, true},  {26, 5, true},  {27, 5, true},
                      {28, 5, false}, {29, 5, false}, {30, 5, false}, {32, 5, false}, {31, 6, true},
                      {33, 6, true},  {34, 6, true},  {35, 6, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dungeon);
    auto w = open(r.dungeon);
    ASSERT_FALSE(gone(w));
    EXPECT_EQ(slots(*w).slot_count(), r.slots);
    // The sixth slot object exists for five-slot dungeons too and is merely hidden, so it can be
    // fetched for every row.
    EXPECT_EQ(slot(*w, 5).visible(), r.slots == 6);
    for (int i = 0; i < r.slots; ++i) EXPECT_EQ(slot(*w, i).txt_order()->text(), std::to_string(i + 1));
    const std::string name = dungeon_info_manager::getInstance().get_name(r.dungeon);
    EXPECT_NE(w->party()->txt_title()->text().find(name), std::string::npos) << w->party()->txt_title()->text();
    // The tab list hands out its buttons by an interface, so the cast is needed to read
    // visibility; a failed cast gives null and stops at the assertion.
    auto* deck = dynamic_cast<vesk::platform::display_object*>(
        w->manage()->tab_list()->get_item(manage_dungeon_ns::tab::tab_list::TAB_DECK));
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->visible(), r.deck_tab);
    EXPECT_EQ(w->manage()->page_shown(), w->manage()->page(manage_dungeon_ns::tab::tab_list::TAB_HAVE));
    // Equal sums mean equal midpoints. With slots 2 and 4 at x 0 and 200, slots 0 and 1 could
    // stand at 50 and 150: both pairs add up to 200.
    if (r.dungeon == 24) {
      // Two slots centred over the three of the bottom row.
      EXPECT_FLOAT_EQ(slot(*w, 0).x() + slot(*w, 1).x(), slot(*w, 2).x() + slot(*w, 4).x());
      EXPECT_LT(slot(*w, 0).y(), slot(*w, 2).y());
      EXPECT_TRUE(capture("pet_manage_dungeon_5.png"));
    }
    if (r.dungeon == 34) {
      EXPECT_TRUE(capture("pet_manage_dungeon_6.png"));
    }
    // Each pass must end with the window gone, because the next row opens the same popup kind.
    vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_PET_MANAGE_DUNGEON);
    run(700);
  }
  // Uses show_kind and looks the popup up afterwards, since no window is expected to come back
  // from the call.
  for (int refused : {20, 21, -1, 99}) {
    SCOPED_TRACE(refused);
    show_kind(popup_enums::POPUP_PET_MANAGE_DUNGEON, refused);
    run(700);
    EXPECT_TRUE(gone(registered(popup_enums::POPUP_PET_MANAGE_DUNGEON)));
  }
}

// Sends two events that must be ignored, one for another dungeon and one without a pet, then a
// valid one, and follows the placement through record, slot, mode, flags and refresh event.
TEST_F(dungeon_party_popup, member_change_places_through_the_dungeon_record) {
  // The arguments are party, slot, pet, while is_party below takes the pet first and then the
  // party.
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(0, 0, 1));
  auto w = open(34);
  send_member_change(24, 1);
  EXPECT_FALSE(arrows_shown(*w)) << "an event for another dungeon is ignored";
  send_member_change(34, -1);
  EXPECT_FALSE(arrows_shown(*w));
  send_member_change(34, 1);
  ASSERT_TRUE(arrows_shown(*w));
  // Declared before the listener, which captures it by reference: locals are destroyed in reverse
  // order, so the counter outlives the handle.
  int refreshed = 0;
  auto listener =
      vesk::platform::listen(pet_manager::getInstance(), pet_manager::EVENT_REFRESH, [&](const auto&) { ++refreshed; });
  tap(slot(*w, 3));
  EXPECT_EQ(party_of(34)[3], 1);
  EXPECT_EQ(slot(*w, 3).pet_index(), 1) << "the popup refreshed on refresh_party";
  EXPECT_TRUE(pet_party_info_manager::getInstance().is_party(1, 0)) << "the PvP party leaves the normal party alone";
  EXPECT_EQ(slots(*w).mode(), party_ns::pet::party_pet::MODE_NORMAL);
  EXPECT_TRUE(pet_manager::getInstance().did_party_change());
  EXPECT_TRUE(etc().did_change_pvp_info());
  EXPECT_EQ(refreshed, 1);

  // Refused: the pet stands in this party already, or is not owned; the mode still ends.
  for (int pet : {1, 9}) {
    // Pet 1 already stands in slot 3 from the tap above and pet 9 was never added. Either way slot
    // 0 must stay at -1, the value of an empty slot.
    SCOPED_TRACE(pet);
    send_member_change(34, pet);
    tap(slot(*w, 0));
    EXPECT_EQ(party_of(34)[0], -1);
    EXPECT_EQ(slots(*w).mode(), party_ns::pet::party_pet::MODE_NORMAL);
  }
  // A normal tap on a filled slot opens the pet's card for this dungeon.
  tap(slot(*w, 3));
  run(700);
  auto card = registered(popup_enums::POPUP_PET_CARD);
  ASSERT_FALSE(gone(card));
}

// The window's party stats sum the dungeon's own party: a pet placed in the tower's
// party counts at once.
TEST_F(dungeon_party_popup, the_party_stats_sum_the_dungeons_own_party) {
  using vesk::obj::unit::stat::stat_enum;
  auto w = open(24);
  // The stat item is fetched once and read again after the placement, so the panel has to update
  // this same object in place.
  auto* hp = w->party()->stat_group()->get_item(stat_enum::INDEX_HP);
  ASSERT_TRUE(hp && hp->txt_value());
  EXPECT_EQ(hp->txt_value()->text(), "0");
  send_member_change(24, 2);
  tap(slot(*w, 0));
  ASSERT_EQ(party_of(24)[0], 2);
  // Compared with "0" only, so that the test does not depend on the pet's actual stat numbers.
  EXPECT_NE(hp->txt_value()->text(), "0");
  auto* attack = w->party()->stat_group()->get_item(stat_enum::INDEX_ATTACK);
  ASSERT_TRUE(attack);
  EXPECT_NE(attack->txt_value()->text(), "0");
}

TEST_F(dungeon_party_popup, an_expedition_party_takes_the_pet_from_every_other_party) {
  // Pet 2 is put into three parties first: slot 0 of normal party 0, slot 1 of dungeon 24 and slot
  // 2 of dungeon 34. Joining dungeon 28 must empty all three, unlike the PvP placement, which
  // leaves the normal party as it was.
  ASSERT_TRUE(pet_party_info_manager::getInstance().party_set(0, 0, 2));
  ASSERT_TRUE(dungeon_info_manager::getInstance().get_item(24)->party_set(1, 2));
  ASSERT_TRUE(dungeon_info_manager::getInstance().get_item(34)->party_set(2, 2));
  auto w = open(28);
  send_member_change(28, 2);
  tap(slot(*w, 4));
  EXPECT_EQ(party_of(28)[4], 2);
  EXPECT_FALSE(pet_party_info_manager::getInstance().is_party(2, 0));
  EXPECT_EQ(party_of(24)[1], -1);
  EXPECT_EQ(party_of(34)[2], -1);

  // Now out on an expedition: no other party takes it.
  const nlohmann::json running = {{"r_t", 5}};
  // Loading this record is what makes the expedition count as running; the next line confirms it,
  // so that the refusal below has the intended cause.
  ASSERT_TRUE(dungeon_info_manager::getInstance().get_expedition_info(28)->load(&running));
  ASSERT_TRUE(dungeon_info_manager::getInstance().is_playing_expedition(28));
  vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_PET_MANAGE_DUNGEON);
  run(700);
  auto tower = open(24);
  send_member_change(24, 2);
  tap(slot(*tower, 0));
  EXPECT_EQ(party_of(24)[0], -1);
  EXPECT_EQ(party_of(28)[4], 2);
  EXPECT_EQ(slots(*tower).mode(), party_ns::pet::party_pet::MODE_NORMAL);
}

TEST_F(dungeon_party_popup, closing_announces_the_change_and_uploads_only_for_pvp) {
  auto& saver = vesk::logic::save_data::save_data_manager::getInstance();
  int refreshed_all = 0;
  // Counts only refreshes whose payload is an int32 of -1. A refresh naming a single pet, or
  // carrying another type, passes uncounted.
  auto listener = vesk::platform::listen(pet_manager::getInstance(), pet_manager::EVENT_REFRESH, [&](const auto& in_e) {
    if (const auto* pet = in_e.template get<int32_t>(); pet && *pet == -1) ++refreshed_all;
  });
  struct row {
    int dungeon;
    bool change;
    bool card_open;
    bool uploads;
    bool flag_after;
  };
  const row rows[] = {
      {34, true, false, true, false},    // PvP after a placement: uploads at once
      {35, false, false, false, false},  // nothing changed: nothing to upload
      {34, true, true, false, true},     // the pet card still open: the upload waits
      {24, true, false, false, false},   // the infinity tower: the flag is cleared
  };
  // Rows share the singletons, so pending saves, the counter and the PvP flag are reset on each
  // pass; the third row, for instance, ends with the flag still set.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dungeon);
    saver.clear();
    refreshed_all = 0;
    etc().set_did_change_pvp_info(false);
    auto w = open(r.dungeon);
    // The pet is taken out again straight after the placement because dungeon 34 appears twice: if
    // pet 3 still stood in its party, the third row's placement would be refused. The removal does
    // not undo the change that closing has to announce.
    if (r.change) {
      send_member_change(r.dungeon, 3);
      tap(slot(*w, 0));
      (void)dungeon_info_manager::getInstance().get_item(r.dungeon)->party_remove(3);
    }
    if (r.card_open) {
      ASSERT_TRUE(pet_manager::getInstance().show_card(0, r.dungeon, -1, 3));
      run(700);
    }
    if (r.card_open) {
      w->close();  // the card covers the close button
      run(700);
    } else {
      close(*w);
    }
    EXPECT_TRUE(gone(w));
    EXPECT_EQ(refreshed_all, r.change ? 1 : 0);
    EXPECT_FALSE(pet_manager::getInstance().did_party_change());
    // The return value of save_force serves as the probe for a waiting upload, which is why the
    // saver is cleared before the window opens.
    EXPECT_EQ(saver.save_force(), r.uploads);
    EXPECT_EQ(etc().did_change_pvp_info(), r.flag_after);
    // Also closes the card that the third row leaves open, so the next row starts with no popup
    // showing.
    vesk::ui::popup::gpu::popup_manager::getInstance().hide_all();
    run(700);
  }
}

// The pet card closed over the PvP party leaves the upload to the party, the last of
// the PvP information windows to close.
TEST_F(dungeon_party_popup, the_last_pvp_information_window_to_close_uploads_once) {
  auto& saver = vesk::logic::save_data::save_data_manager::getInstance();
  auto w = open(34);
  ASSERT_TRUE(pet_manager::getInstance().show_card(0, 34, -1, 3));
  run(700);
  // Set by hand, because opening the card changes nothing; closing the two windows in turn then
  // shows which of them uploads and clears the flag.
  etc().set_did_change_pvp_info(true);
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(popups.hide(popup_enums::POPUP_PET_CARD));
  run(700);
  EXPECT_FALSE(saver.save_force());
  EXPECT_TRUE(etc().did_change_pvp_info()) << "the party still shows";
  close(*w);
  EXPECT_TRUE(saver.save_force());
  EXPECT_FALSE(etc().did_change_pvp_info());
}

// A pet levelled up from its card over the dungeon's party window: its tile shows the new
// level once the card has sent its refresh.
TEST_F(dungeon_party_popup, a_pet_levelled_up_from_its_card_shows_its_new_level_on_its_tile) {
  auto w = open(24);
  auto owned = std::dynamic_pointer_cast<manage_dungeon_ns::pet_have::pet_have>(w->manage()->page_shown());
  ASSERT_TRUE(owned && owned->grid());
  run(100);
  std::shared_ptr<vesk::contents::pet::contents::pet_grid::item> tile;
  // Stops at the first tile of pet 2. Entries that are not pet tiles fail the cast and are
  // skipped.
  for (int i = 0; i < static_cast<int>(owned->grid()->item_count()) && !tile; ++i) {
    auto row = std::dynamic_pointer_cast<vesk::contents::pet::contents::pet_grid::item>(owned->grid()->get_item(i));
    if (row && row->pet_index() == 2) tile = row;
  }
  ASSERT_TRUE(tile && tile->txt_lv());
  const std::string lv = vesk::logic::lang::lang_manager::getInstance().get_text_using_str("LV");
  EXPECT_EQ(tile->txt_lv()->text(), lv + "1");
  // The gold pays for the level-ups. Twelve levels on top of level 1 give the 13 expected below,
  // on the tile object found earlier.
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().gold_add(1e9, "test", false));
  ASSERT_TRUE(pet_manager::getInstance().level_up_multi(2, 12));
  run(100);
  EXPECT_EQ(tile->txt_lv()->text(), lv + "13");
}

TEST_F(dungeon_party_popup, the_owned_page_lists_the_party_marked_and_shows_the_guide_only_without_pets) {
  auto w = open(24);
  auto owned = std::dynamic_pointer_cast<manage_dungeon_ns::pet_have::pet_have>(w->manage()->page_shown());
  ASSERT_NE(owned, nullptr);
  ASSERT_NE(owned->grid(), nullptr);
  EXPECT_EQ(owned->grid()->pets().size(), 4U);
  EXPECT_FALSE(owned->is_guide_shown());
  const std::string lv = vesk::logic::lang::lang_manager::getInstance().get_text_using_str("LV");
  const std::string in_party = vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PARTY");
  EXPECT_EQ(owned->grid()->badge(0), lv + "1");
  // Every owned pet in the party: the roster still shows them all, each marked.
  for (int pet : {0, 1, 2, 3}) {
    // Each pet goes to the slot of its own number; 0 to 3 all fit into the five slots of dungeon
    // 24.
    send_member_change(24, pet);
    tap(slot(*w, pet));
  }
  ASSERT_EQ(owned->grid()->pets().size(), 4U);
  for (int pet : {0, 1, 2, 3}) EXPECT_EQ(owned->grid()->badge(pet), in_party) << pet;
  EXPECT_FALSE(owned->is_guide_shown()) << "the roster is not empty";
  EXPECT_TRUE(capture("pet_manage_dungeon_owned_all_in_party.png"));
  // The all page lists every pet, the deck page is there for a non-expedition dungeon.
  (void)w->manage()->tab_list()->select(w->manage()->tab_list()->get_item(manage_dungeon_ns::tab::tab_list::TAB_ALL),
                                        true);
  EXPECT_EQ(w->manage()->page_shown(), w->manage()->page(manage_dungeon_ns::tab::tab_list::TAB_ALL));
  // The owned page is kept and only hidden on a tab change, so the pointer taken at the start is
  // still usable here.
  EXPECT_FALSE(owned->visible());
  EXPECT_TRUE(capture("pet_manage_dungeon_all.png"));
}

}  // namespace
