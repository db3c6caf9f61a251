// The equipment album (kind 121) and its item popups (kinds 122, 123): the tab it opens
// on, page completion redrawn through "refresh_item", the other page refreshed once
// after a change, and the album item and page popups with their arrows and buttons.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/album/album_part.h"
#include "contents/equipment/ui/album/equipment_album.h"
#include "contents/equipment/ui/album/equipment_album_slot_group.h"
#include "contents/equipment/ui/album/inventory/equipment_album_inventory.h"
#include "contents/equipment/ui/album/inventory/list/item.h"
#include "contents/equipment/ui/album/overview/equipment_album_overview.h"
#include "contents/equipment/ui/album/overview/list/item.h"
#include "contents/equipment/ui/album/overview/list/list.h"
#include "contents/equipment/ui/album/tab/tab_list.h"
#include "contents/equipment/ui/brief/equipment_brief_album.h"
#include "contents/equipment/ui/brief/equipment_brief_album_with_arrow.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_item.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/collection_fixture.h"
#include "ui/common/arrow_btn_left.h"
#include "ui/common/arrow_btn_right.h"
#include "ui/common/page_arrow.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::equipment_screens_test {
namespace {

namespace ui_album = contents::equipment::ui::album;
using contents::equipment::ui::brief::equipment_brief_album;
using contents::equipment::ui::brief::equipment_brief_album_with_arrow;
namespace eq = contents::equipment::logic;
using kinds = common_lib::popup::popup_enums;
using row = ui_album::overview::list::item;

// Drives the album window and its two item popups as a player would, by tapping, switching tabs
// and stepping arrows. The album entries hold the levels, and a refresh event sent through the
// equipment manager tells the open screens which entry changed. The shown page redraws in place,
// while the other page takes its refresh when it is next selected. Slots and cells reach their
// popups through the album window they sit in, so copies placed outside it serve as the negative
// case.
class equipment_album_screen_test : public collection_fixture {
 public:
  // The argument is the tab to open on. An empty one leaves the album on the overview.
  std::shared_ptr<ui_album::equipment_album> open_album(const std::any& in_arg = {}) {
    return open<ui_album::equipment_album>(kinds::POPUP_EQUIPMENT_ALBUM, in_arg);
  }
  static std::shared_ptr<row> page_row(const ui_album::equipment_album& in_w, int in_page) {
    // Taken from the overview part whichever tab is showing. The cast on the next line is
    // unchecked, which is sound because this list holds overview rows.
    auto rows = in_w.part(ui_album::tab::tab_list::TAB_OVERVIEW)->list();
    return std::static_pointer_cast<row>(rows->get_item(in_page));
  }
  static eq::equipment_album_info::equipment_album_info_manager& album() {
    return eq::equipment_album_info::equipment_album_info_manager::getInstance();
  }
  // Raises an album entry's level as the reinforcement does, and tells the screens.
  static void reinforce(int in_album_index, int in_lv) {
    // The level is written before the event goes out, because the screens redraw from the entry
    // while the event is being handled. The entry must exist, since the lookup is dereferenced
    // directly.
    album().get_info_using_inventory_index(in_album_index)->set_reinforcement_lv(in_lv);
    eq::equipment_manager::getInstance().dispatch_refresh_item(in_album_index);
  }
  // The selection is followed by a zero-length run, so callers read the refresh counters after the
  // screen has had its pass.
  void select_tab(const ui_album::equipment_album& in_w, int in_tab) {
    in_w.tabs()->select_using_type(in_tab);
    run(0);
  }
};

TEST_F(equipment_album_screen_test, opens_on_the_overview_or_the_requested_tab) {
  auto w = open_album();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->tabs()->select_type(), ui_album::tab::tab_list::TAB_OVERVIEW);
  EXPECT_EQ(w->current_part(), w->part(0));
  EXPECT_FALSE(w->part(1)->visible());
  EXPECT_EQ(w->part(1)->list()->item_count(), 0u) << "the catalogue is built when first shown";
  // Counted from the table rather than written as a number, so adding a page does not break the
  // test.
  const int pages = eq::equipment_album_data::local_data::getInstance().item_size();
  EXPECT_EQ(w->part(0)->list()->item_count(), static_cast<std::size_t>(pages));
  // Markup is stripped first, because digits inside a tag could otherwise satisfy the searches for
  // the numbers below.
  const std::string desc = platform::text_field::strip_markup(
      std::static_pointer_cast<ui_album::overview::equipment_album_overview>(w->part(0))->txt_desc()->text());
  EXPECT_NE(desc.find("0"), std::string::npos);
  EXPECT_NE(desc.find(std::to_string(pages)), std::string::npos);
  EXPECT_EQ(page_row(*w, 0)->txt_ability()->color(), row::COLOR_INCOMPLETE);
  EXPECT_TRUE(capture("equipment_album_121_overview.png"));
  // The first window is closed and given time to go before the same popup kind is opened with
  // another argument.
  w->hide(false);
  run(100);
  w = open_album(std::any(1));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->current_part(), w->part(1));
  // Asserted before the first cell is fetched, since the list is empty until its tab has been
  // shown.
  ASSERT_EQ(w->part(1)->list()->item_count(), 272u);
  auto cell = std::static_pointer_cast<ui_album::inventory::list::item>(w->part(1)->list()->get_item(0));
  // The album holds nothing yet, and a kind without an entry has the index -1.
  EXPECT_EQ(cell->inventory_index(), -1);
  EXPECT_TRUE(capture("equipment_album_121_inventory.png"));
}

// A page's slot opens the page popup at the slot's kind through the album's join; the same
// slots placed outside the album open nothing.
TEST_F(equipment_album_screen_test, a_pages_slot_opens_the_page_popup_at_its_kind_through_the_albums_join) {
  auto w = open_album();
  ASSERT_TRUE(w);
  auto page1 = page_row(*w, 1);
  ASSERT_TRUE(page1 && page1->slots()->slots().size() > 2);
  // The kind is copied out before the tap, so the comparison further down does not depend on the
  // row staying as it was.
  const int32_t kind = page1->slots()->states()[2].equipment_index;
  tap(*page1->slots()->slots()[2]);
  run(700);
  auto shown = std::dynamic_pointer_cast<equipment_brief_album_with_arrow>(
      ui::popup::gpu::popup_manager::getInstance().get_popup(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW));
  ASSERT_TRUE(shown && is_open(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW));
  EXPECT_EQ(shown->page_index(), 1);
  EXPECT_EQ(shown->equipment_index(), kind);
  // This popup has to be closed first, or the final check that nothing opened would find it still
  // open.
  shown->hide(false);
  run(700);

  auto loose = ui_album::equipment_album_slot_group::create(w->atlas());
  // Filled from the record of page 1, so these slots match the ones tapped above and differ only
  // in having no album around them.
  ASSERT_TRUE(loose->refresh(eq::equipment_album_data::local_data::getInstance().get_data_using_index(1).get()));
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, loose);
  tap(*loose->slots()[2]);
  run(700);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW)) << "no window joins loose slots";
  // The test put this group on the layer itself, so it also takes it away.
  loose->dispose();
}

// A catalogue cell opens the album item popup of the tapped cell's entry through the album's
// join (not the entry of the cell the join answers for the walk); the same catalogue placed
// outside the album opens nothing.
TEST_F(equipment_album_screen_test, a_catalogue_cell_opens_its_album_item_through_the_albums_join) {
  (void)add_album_item(3, 1);
  // Another entry is added first and takes the earlier index, so opening the wrong entry would
  // show.
  const int entry = add_album_item(53, 2);
  // Finds a cell by kind, since its position depends on the catalogue's order. It gives null when
  // the list is missing or the kind is not in it, and callers assert on that.
  const auto cell_of = [](const ui_album::album_part& in_part, int32_t in_equipment_index) {
    auto cells = in_part.list();
    for (std::size_t i = 0; cells && i < cells->item_count(); ++i)
      if (auto cell = std::static_pointer_cast<ui_album::inventory::list::item>(cells->get_item(static_cast<int>(i)));
          cell->equipment_index() == in_equipment_index)
        return cell;
    // Written as a typed null because a lambda without a declared return type needs the same type
    // from each return.
    return std::shared_ptr<ui_album::inventory::list::item>();
  };
  // The braces make the stored value an int whatever type the constant has, which matters because
  // a value in std::any is read back by its exact type.
  auto w = open_album(std::any(int{ui_album::tab::tab_list::TAB_INVENTORY}));
  ASSERT_TRUE(w);
  auto cell = cell_of(*w->part(ui_album::tab::tab_list::TAB_INVENTORY), 53);
  // The cell must already be tied to the entry. A cell without one would hold -1 and prove nothing
  // about the join.
  ASSERT_TRUE(cell && cell->btn_pic() && cell->inventory_index() == entry);
  tap(*cell->btn_pic());
  run(700);
  auto shown = std::dynamic_pointer_cast<equipment_brief_album>(
      ui::popup::gpu::popup_manager::getInstance().get_popup(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM));
  ASSERT_TRUE(shown && is_open(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM));
  // The popup is identified by the album entry and not by the kind, which is checked separately on
  // its picture.
  EXPECT_EQ(shown->album_index(), entry);
  EXPECT_EQ(shown->card_have()->pic()->equipment_index(), 53);
  shown->hide(false);
  run(700);

  auto loose =
      ui_album::inventory::equipment_album_inventory::create(ui_album::tab::tab_list::TAB_INVENTORY, w->atlas());
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, loose);
  // Outside the window the test has to do the setup itself: put the part on a layer, initialise
  // it, refresh it and run once before looking for cells.
  loose->init_etc();
  ASSERT_TRUE(loose->refresh());
  run(0);
  auto loose_cell = cell_of(*loose, 53);
  ASSERT_TRUE(loose_cell && loose_cell->btn_pic());
  ASSERT_TRUE(loose_cell->enable_click_list()) << "the loose cell takes taps, so only the join is missing";
  tap(*loose_cell->btn_pic());
  run(700);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM)) << "no window joins loose cells";
  loose->dispose();
}

TEST_F(equipment_album_screen_test, reaching_the_required_level_lights_the_page_without_a_rebuild) {
  std::vector<int> entries;
  // Kinds 0 to 9 fill page 0. Nine of them are at level 5 and the last is at 0, so that single
  // slot holds the page back.
  for (int index = 0; index < 10; ++index) entries.push_back(add_album_item(index, index == 9 ? 0 : 5));
  auto w = open_album();
  ASSERT_TRUE(w);
  const auto overview = w->part(0);
  // Baseline of full rebuilds, compared at the end to show that lighting the page redrew its row
  // in place.
  const int builds = overview->refresh_count();
  auto page0 = page_row(*w, 0);
  EXPECT_EQ(page0->txt_ability()->color(), row::COLOR_INCOMPLETE) << "one slot below the required level";
  EXPECT_FALSE(page0->slots()->states()[9].is_reached);
  // An index the album does not use redraws nothing.
  eq::equipment_manager::getInstance().dispatch_refresh_item(99);
  EXPECT_EQ(page0->txt_ability()->color(), row::COLOR_INCOMPLETE);
  // Level 1 is enough for this page, so raising the last slot from 0 to 1 completes it. The colour
  // is checked with no run in between, so the redraw must happen during the event.
  reinforce(entries[9], 1);
  EXPECT_EQ(page0->txt_ability()->color(), row::COLOR_COMPLETE);
  // Comparing the whole state shows kind 9 at level 1 and now reached, not just a changed flag.
  EXPECT_EQ(page0->slots()->states()[9], (ui_album::equipment_album_slot_group::slot_state{9, true, 1, true}));
  EXPECT_EQ(page_row(*w, 1)->txt_ability()->color(), row::COLOR_INCOMPLETE);
  EXPECT_EQ(overview->refresh_count(), builds);
  // Another page lists the same ten kinds but asks for level 5. Kind 9 stands at 1, so only the
  // first page counts.
  EXPECT_EQ(eq::equipment_manager::getInstance().get_album_complete_count(), 1)
      << "the level-5 page of the same slots is not complete";
}

TEST_F(equipment_album_screen_test, a_change_heard_on_one_page_refreshes_the_other_once_when_selected) {
  const int entry = add_album_item(3, 1);
  auto w = open_album();
  ASSERT_TRUE(w);
  // Both pages have to be built before the baselines are taken, and the catalogue is built when it
  // is first shown. Without this visit its first build would be counted as a refresh.
  select_tab(*w, 1);
  const int overview_builds = w->part(0)->refresh_count();
  const int catalogue_builds = w->part(1)->refresh_count();
  // The catalogue is showing when the event arrives, so the overview is the page left out of date.
  reinforce(entry, 2);
  select_tab(*w, 0);
  EXPECT_EQ(w->part(0)->refresh_count(), overview_builds + 1);
  select_tab(*w, 1);
  select_tab(*w, 0);
  // Going back and forth again adds nothing, so the pending refresh was used up by the first
  // selection.
  EXPECT_EQ(w->part(0)->refresh_count(), overview_builds + 1);
  // The catalogue heard the change while it was shown and needed no rebuild, even on being
  // selected again.
  EXPECT_EQ(w->part(1)->refresh_count(), catalogue_builds);
}

TEST_F(equipment_album_screen_test, the_album_item_popup_shows_its_entry_and_follows_its_changes) {
  const int entry = add_album_item(53, 3);  // a SET weapon
  // The argument is the index of an album entry, not a kind; the kind is read from the entry.
  auto w = open<equipment_brief_album>(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM, std::any(entry));
  ASSERT_TRUE(w && is_open(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM));
  EXPECT_EQ(w->card_have()->pic()->equipment_index(), 53);
  EXPECT_TRUE(w->btn_set()->visible());
  EXPECT_TRUE(w->btn_reinforcement()->visible());
  const int draws = w->refresh_count();
  // An event for a different entry must leave the popup alone, so the draw count stays put.
  eq::equipment_manager::getInstance().dispatch_refresh_item(entry + 1);
  EXPECT_EQ(w->refresh_count(), draws);
  reinforce(entry, 4);
  // Exactly one redraw, which shows that the popup handles the event once.
  EXPECT_EQ(w->refresh_count(), draws + 1);
  EXPECT_NE(w->card_have()->txt_name()->text().find("+4"), std::string::npos);
  w->hide(false);
  run(100);
  // No entry has this index. It is requested with show because no window is expected to stay open
  // for the test to hold.
  show(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM, std::any(entry + 5));
  run(100);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM)) << "an index without an item closes at once";
  // The facade rejects an invalid index or page by returning false, so a caller can tell that no
  // popup was requested.
  EXPECT_FALSE(eq::equipment_manager::getInstance().show_card_brief_album(-1));
  EXPECT_FALSE(eq::equipment_manager::getInstance().show_card_brief_album_with_arrow(-1, 50));
  EXPECT_TRUE(eq::equipment_manager::getInstance().show_card_brief_album(entry));
}

TEST_F(equipment_album_screen_test, the_album_item_is_compared_with_the_weapon_the_heroine_wears) {
  const int entry = add_album_item(53, 3);
  // The heroine wears the same roll of the record at +10, so every stat of the album
  // item at +3 is lower.
  const int worn = add_item(53);
  auto& inventory = eq::info::equipment_info_manager::getInstance();
  ASSERT_TRUE(
      inventory.get_info_using_inventory_index(worn)->clone(album().get_info_using_inventory_index(entry).get()));
  // Set after the copy, so the worn item stands at +10 whatever level the copy brought with it.
  // With identical rolls the levels alone account for the differences.
  inventory.get_info_using_inventory_index(worn)->set_reinforcement_lv(10);
  ASSERT_TRUE(eq::equipment_manager::getInstance().set_equip(0, 0, 9999, worn, -1, -1, false, false));
  auto w = open<equipment_brief_album>(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM, std::any(entry));
  ASSERT_TRUE(w);
  int rows = 0;
  for (const auto& r : w->card_have()->stat_group()->rows()) {
    // Hidden rows are left out because they take no part in the comparison shown.
    if (!r->visible()) continue;
    ++rows;
    // The mark has to be at the very start of the text, which a backwards search from position 0
    // checks.
    EXPECT_EQ(r->txt_diff()->text().rfind("▼", 0), 0u) << r->txt_diff()->text();
  }
  // Without this the test would pass on a card that shows no stat rows at all.
  EXPECT_GT(rows, 0);
  EXPECT_TRUE(capture("equipment_brief_album_122.png"));
}

TEST_F(equipment_album_screen_test, the_page_popup_steps_through_the_page_with_wrapping_arrows) {
  // Kind 50 is the only one the album holds, so the other kinds of the page exercise the card for
  // a missing item.
  add_album_item(50, 1);
  // In this payload the album index means the page, unlike the item popup, where it is the index
  // of an entry.
  const auto open_page = [this](int in_page, int in_kind) {
    return open<equipment_brief_album_with_arrow>(
        kinds::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW,
        std::any(nlohmann::json{{"album_index", in_page}, {"equipment_index", in_kind}}));
  };
  auto w = open_page(5, -1);
  ASSERT_TRUE(w && is_open(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW));
  EXPECT_EQ(w->equipment_index(), 50) << "-1 shows the page's first kind";
  EXPECT_TRUE(w->card_have()->visible());
  EXPECT_FALSE(w->card_not_have()->visible());
  EXPECT_TRUE(w->btn_reinforcement()->visible());
  ASSERT_TRUE(w->arrows()->visible());
  // The arrows carry the one-based positions of their neighbours. From the first of ten kinds,
  // left wraps to 10 and right leads to 2.
  EXPECT_EQ(w->arrows()->arrow_left()->txt()->text(), "10");
  EXPECT_EQ(w->arrows()->arrow_right()->txt()->text(), "2");
  // Positions start at 0, so position 3 on a page that begins with kind 50 is kind 53.
  w->on_arrow(3);
  EXPECT_EQ(w->equipment_index(), 53);
  EXPECT_FALSE(w->card_have()->visible()) << "a kind the album lacks shows as its record";
  EXPECT_TRUE(w->card_not_have()->visible());
  // Reinforcement needs an entry, so its button goes when the kind is missing. The set button
  // stays, since the record alone is enough for it.
  EXPECT_FALSE(w->btn_reinforcement()->visible());
  EXPECT_TRUE(w->btn_set()->visible());
  EXPECT_TRUE(capture("equipment_brief_album_123.png"));
  // The argument is a target position and not a number of steps: nine steps from position 3 would
  // end at position 2, and the right arrow would then show 53 instead of 50.
  w->on_arrow(9);
  tap(*w->arrows()->arrow_right());
  EXPECT_EQ(w->equipment_index(), 50) << "right of the tenth is the first";
  w->hide(false);
  run(100);
  // Kind 200 is not on page 5. It is still shown, but it has no position to step from.
  w = open_page(5, 200);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->equipment_index(), 200);
  EXPECT_FALSE(w->arrows()->visible()) << "a kind off the page shows without arrows";
  w->hide(false);
  run(100);
  // A page that does not exist leaves nothing to show, even though -1 is a valid request for a
  // first kind.
  show(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW,
       std::any(nlohmann::json{{"album_index", 99}, {"equipment_index", -1}}));
  run(100);
  EXPECT_FALSE(is_open(kinds::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW));
}

}  // namespace
}  // namespace vesk::equipment_screens_test
