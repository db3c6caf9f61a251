// The heroine's equipment management panel: its tabs and lower pages, which detail the
// upper area shows, how it follows the equipment events, the tutorial pointing requests
// and the close button.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/deck_detail.h"
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_inventory.h"
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_list.h"
#include "contents/equipment/ui/equipment_manage/detail/detail.h"
#include "contents/equipment/ui/equipment_manage/inventory/inventory.h"
#include "contents/equipment/ui/equipment_manage/tab/tab_list.h"
#include "contents/equipment/ui/hero/hero_manage/equipment_panel.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "hero_equipment_fixture.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::hero_equipment_screens_test {
namespace {

using contents::equipment::ui::equipment_manage::tab::tab_list;

// Rings sit on another tab than weapons, so this item lets the tests tell an event or item of the
// shown type from one of another type.
constexpr int32_t RING_B = 188;

// Each test opens the panel itself because the moment matters: items added before open_panel are
// in the first list, items added later appear only once something rebuilds it.
class equipment_manage_panel_test : public hero_equipment_fixture {
 protected:
  // Looks up by equipment index, not by the inventory index add_item returns, and searches
  // whatever list is built now. The answer is about weapons only while the weapon tab is selected.
  bool in_weapon_list(int32_t in_equipment_index) const {
    return panel_->item_inventory()->get_equipment_slot(in_equipment_index) != nullptr;
  }
  // Goes through the game manager's event rather than a call on the panel. The index must stay an
  // int32_t inside the std::any, since any_cast matches the exact type. The dispatch result is
  // dropped, so callers check what the upper area shows.
  void show_recipe(int32_t in_index) {
    (void)logic::game::game_manager::getInstance().dispatch_event(
        logic::game::game_enum::EVENT_SHOW_EQUIPMENT_DECK_DETAIL, std::any(in_index));
  }
};

TEST_F(equipment_manage_panel_test, the_normal_panel_has_five_tabs_the_pvp_panel_four) {
  struct row {
    bool pvp;
    std::size_t tabs;
  };
  // The tab PvP lacks is the make tab, which the last check of the loop ties to the count: 5 with
  // it, 4 without.
  for (const row r : {row{false, 5}, row{true, 4}}) {
    open_panel(r.pvp);
    const auto& tabs = *panel_->tab_list();
    EXPECT_EQ(tabs.tab_count(), r.tabs);
    EXPECT_EQ(tabs.select_type(), tab_list::TAB_WEAPON);
    EXPECT_EQ(panel_->current_equipment_type(), 0);
    EXPECT_TRUE(panel_->item_inventory()->visible());
    EXPECT_FALSE(panel_->recipe_inventory()->visible());
    EXPECT_FALSE(panel_->item_detail()->visible()) << "the upper area starts empty";
    EXPECT_FALSE(panel_->recipe_detail()->visible());
    EXPECT_EQ(tabs.get_item(tab_list::TAB_MAKE) != nullptr, !r.pvp);
    // The first round's panel goes before the second round opens its own.
    panel_ = platform::dispose(panel_);
  }
}

TEST_F(equipment_manage_panel_test, the_make_tab_shows_the_recipe_page_and_tabs_keep_the_upper_area) {
  open_panel(false);
  const int32_t sword = add_item(GRADE_B_WEAPON);
  ASSERT_TRUE(panel_->show_detail(sword));
  ASSERT_TRUE(panel_->tab_list()->select_using_type(tab_list::TAB_MAKE));
  // The make tab stands for no equipment type, hence -1, while weapons are type 0.
  EXPECT_EQ(panel_->current_equipment_type(), -1);
  EXPECT_FALSE(panel_->item_inventory()->visible());
  ASSERT_TRUE(panel_->recipe_inventory()->visible());
  EXPECT_EQ(panel_->recipe_inventory()->txt_count()->text(), "0/18") << "no recipe owned of the table's 18";
  EXPECT_TRUE(panel_->item_detail()->visible()) << "a tab change keeps the upper area";

  // A tapped recipe row replaces the item detail with the recipe detail, and back.
  auto* row = panel_->recipe_inventory()->list()->row_of(12);
  ASSERT_NE(row, nullptr);
  // Calls the row's handler directly, so this step does not depend on where the row lies on the
  // stage.
  row->on_tap();
  EXPECT_TRUE(panel_->recipe_detail()->visible());
  EXPECT_EQ(panel_->recipe_detail()->make_index(), 12);
  EXPECT_FALSE(panel_->item_detail()->visible());
  ASSERT_TRUE(panel_->show_detail(sword));
  EXPECT_FALSE(panel_->recipe_detail()->visible());
  show_recipe(99);  // no such recipe: the upper area stays
  EXPECT_TRUE(panel_->item_detail()->visible());
  // A refused index must return false before anything changes: neither -1 nor an index no item
  // holds may hide the sword's detail, as the check after both calls shows.
  EXPECT_FALSE(panel_->show_detail(-1));
  EXPECT_FALSE(panel_->show_detail(4242));
  EXPECT_TRUE(panel_->item_detail()->visible());
}

TEST_F(equipment_manage_panel_test, the_inventory_lists_the_selected_type_and_follows_equipment_events) {
  const int32_t sword = add_item(GRADE_B_WEAPON);
  const int32_t ring = add_item(RING_B);
  open_panel(false);
  EXPECT_TRUE(in_weapon_list(GRADE_B_WEAPON));
  ASSERT_TRUE(panel_->show_detail(sword));

  // Lock: the detail stays, with the new caption.
  tap(*panel_->item_detail()->btn_lock());
  run(700);  // the lock notice fades
  EXPECT_TRUE(panel_->item_detail()->visible());
  EXPECT_EQ(panel_->item_detail()->btn_lock()->caption()->text(), text("UNLOCK"));

  // A ring equipped while weapons are listed refills the detail but leaves the list.
  const int32_t late_sword = add_item(SET_WEAPON);
  // Equips the ring through the equipment logic, not through a button, so the panel can learn of
  // it only by the event.
  ASSERT_TRUE(eq().set_equip(3, 0, 9999, ring, -1, -1, false, false));
  // late_sword was added after the list was built, so it serves as a marker: it is missing until a
  // rebuild and present after one.
  EXPECT_FALSE(in_weapon_list(SET_WEAPON)) << "the weapon list was not rebuilt";
  EXPECT_EQ(panel_->item_detail()->inventory_index(), ring) << "the detail shows the item equipped";
  // The equip button acts on the item in the detail, which is now the ring. Without this step the
  // tap below would not reach the sword.
  ASSERT_TRUE(panel_->show_detail(sword));
  // A weapon equipped: the list is rebuilt and the detail reads UNEQUIP.
  tap(*panel_->item_detail()->btn_equip());
  EXPECT_TRUE(eq().is_equipped(sword, false, false, -1));
  EXPECT_EQ(panel_->item_detail()->btn_equip()->caption()->text(), text("UNEQUIP"));
  EXPECT_TRUE(in_weapon_list(SET_WEAPON));
  EXPECT_EQ(tutorial_->advanced_if_playing.back(), (std::pair<int, int>{6, 6}));

  // Selling (the inventory's "refresh"): the detail goes, the list is rebuilt, no selection.
  ASSERT_TRUE(panel_->item_inventory()->select_item(late_sword));
  // Proves there is a selection to lose; otherwise the null check after the refresh would hold
  // without the refresh doing anything.
  ASSERT_NE(panel_->item_inventory()->grid()->selected(), nullptr);
  eq().dispatch_refresh();
  EXPECT_FALSE(panel_->item_detail()->visible());
  EXPECT_EQ(panel_->item_inventory()->grid()->selected(), nullptr);

  // A change of the loadout in force does the same.
  ASSERT_TRUE(panel_->show_detail(sword));
  // The refresh above closed the detail, so it was opened again first. The event is sent from the
  // set info manager, a different source than eq().
  contents::equipment::logic::set_info::equipment_set_info_manager::getInstance().dispatch_event_with(
      contents::equipment::logic::set_info::equipment_set_info_manager::EVENT_SET_CHANGE);
  EXPECT_FALSE(panel_->item_detail()->visible());
}

TEST_F(equipment_manage_panel_test, the_sort_control_stands_clear_of_the_item_list_and_drops_over_it) {
  (void)add_item(GRADE_B_WEAPON);
  open_panel(false);
  const auto& inventory = *panel_->item_inventory();
  const auto* slot = inventory.get_equipment_slot(GRADE_B_WEAPON);
  ASSERT_NE(slot, nullptr);
  const auto align = inventory.align_btn()->get_bounds(&inventory);
  // Both rectangles are measured in the inventory's own space, so their y values compare directly;
  // y grows downwards.
  EXPECT_GE(slot->layer()->get_bounds(&inventory).y, align.y + align.height)
      << "the first row lies under the sort control";
  // The slot's layer may be nested deep, while get_child_index needs a direct child. The loop
  // climbs to the ancestor whose parent is the inventory, and ends in null if the layer is not
  // under it.
  const platform::display_object* holder = slot->layer().get();
  while (holder && holder->parent() != &inventory) holder = holder->parent();
  ASSERT_NE(holder, nullptr);
  // Among siblings the higher child index is drawn later, and so on top.
  EXPECT_GT(inventory.get_child_index(inventory.align_btn().get()), inventory.get_child_index(holder))
      << "the sort control's drop list opens above the items";
}

TEST_F(equipment_manage_panel_test, a_new_sort_order_rebuilds_the_list_of_the_shown_type) {
  using ui::common::align_btn::align_btn_equipment;
  const int32_t set_sword = add_item(SET_WEAPON);
  const int32_t b_sword = add_item(GRADE_B_WEAPON);
  // Makes the two orders differ: by grade set_sword leads, by level b_sword does with 5 against 0.
  item(b_sword)->set_reinforcement_lv(5);
  (void)add_item(RING_B);
  open_panel(false);
  // Fetches the grid and its cells anew at each call, so it can be used before and after a
  // rebuild. Entries that are no item cells, or whose inventory index is negative, are skipped.
  const auto order = [this] {
    std::vector<int32_t> out;
    const auto grid = panel_->item_inventory()->grid();
    for (unsigned i = 0; i < grid->entry_count(); ++i) {
      const auto cell = std::dynamic_pointer_cast<contents::equipment::ui::reset::select::list::item>(
          grid->get_item(static_cast<int>(i)));
      if (cell && cell->inventory_index() >= 0) out.push_back(cell->inventory_index());
    }
    return out;
  };
  EXPECT_EQ(order(), (std::vector<int32_t>{set_sword, b_sword})) << "grade, highest first; weapons only";
  auto& align = *panel_->item_inventory()->align_btn();
  ASSERT_TRUE(align.reset(true, 1, align_btn_equipment::TYPE_REINFORCEMENT_LV));
  EXPECT_EQ(order(), (std::vector<int32_t>{b_sword, set_sword})) << "reinforcement level, highest first";
  // The rebuild must keep the type as well as sort; the ring's absence from both orders shows the
  // same.
  EXPECT_EQ(panel_->item_inventory()->equipment_type(), 0);
}

// The page buttons open their windows only through the joins of a window holding the panel
// (the heroine's windows' test): the panel in no window opens nothing.
TEST_F(equipment_manage_panel_test, outside_a_window_the_page_buttons_open_nothing) {
  using common_lib::popup::popup_enums;
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  // The button is held as a function, not a pointer, because the table is written before the panel
  // opens. Lambdas without captures convert to this plain function type.
  struct row {
    int tab;
    std::shared_ptr<ui::util::gpu::text_button> (*button)(const panel_t&);
    unsigned kind;
  };
  const row rows[] = {
      {tab_list::TAB_WEAPON, [](const panel_t& p) { return p.item_inventory()->btn_select_sell(); },
       popup_enums::POPUP_EQUIPMENT_SELECT_SELL},
      {tab_list::TAB_WEAPON, [](const panel_t& p) { return p.item_inventory()->btn_select_disassemble(); },
       popup_enums::POPUP_EQUIPMENT_SELECT_DISASSEMBLE},
      {tab_list::TAB_MAKE, [](const panel_t& p) { return p.recipe_inventory()->btn_compose(); },
       popup_enums::POPUP_INGREDIENT_COMPOSE},
  };
  open_panel(false);
  for (const row& r : rows) {
    // Brings up the page that holds the button before it is tapped.
    ASSERT_TRUE(panel_->tab_list()->select_using_type(r.tab));
    const auto btn = r.button(*panel_);
    ASSERT_NE(btn, nullptr) << r.kind;
    tap(*btn);
    // Gives a popup time to open, so that the check does not pass merely by coming too early.
    run(700);
    EXPECT_FALSE(popups.is_show(r.kind)) << r.kind;
  }
}

TEST_F(equipment_manage_panel_test, hidden_it_hears_nothing_and_show_listens_again) {
  open_panel(false);
  const int32_t sword = add_item(GRADE_B_WEAPON);
  ASSERT_TRUE(panel_->show_detail(sword));
  panel_->hide();
  EXPECT_FALSE(panel_->is_listening());
  eq().dispatch_refresh();
  // The same refresh hides the detail of a listening panel, so its staying visible shows the event
  // went unheard.
  EXPECT_TRUE(panel_->item_detail()->visible());
  panel_->show();
  // A repeated show must leave the panel listening.
  panel_->show();
  EXPECT_TRUE(panel_->is_listening());
  eq().dispatch_refresh();
  EXPECT_FALSE(panel_->item_detail()->visible());
}

TEST_F(equipment_manage_panel_test, tutorial_requests_point_at_controls_or_end_the_tutorial) {
  add_item(GRADE_B_WEAPON);
  open_panel(false);
  struct row {
    int type;
    int info;
    bool found;
  };
  // Type 41 looks for the item named by info: the B weapon is owned and gets pointed at, the set
  // weapon is not and ends the tutorial. The other types pass -1, as they need no item.
  for (const row r : {row{41, GRADE_B_WEAPON, true}, row{41, SET_WEAPON, false}, row{30, -1, true}, row{42, -1, true},
                      row{49, -1, true}, row{36, -1, true}}) {
    tutorial_->pointed.clear();
    // The counter runs on over the rows, so each row compares with its value just before the
    // request.
    const int ended = tutorial_->ended;
    tutorial_->request(r.type, r.info);
    EXPECT_EQ(tutorial_->ended, ended + (r.found ? 0 : 1)) << r.type << " " << r.info;
    if (r.found) {
      ASSERT_EQ(tutorial_->pointed.size(), 1u) << r.type;
    }
  }
  tutorial_->pointed.clear();
  tutorial_->request(30, -1);
  EXPECT_EQ(tutorial_->pointed.back(), panel_->btn_close().get());
  tutorial_->request(42, -1);
  EXPECT_EQ(tutorial_->pointed.back(), panel_->item_detail()->btn_equip().get());
  // A step that does not advance ends the tutorial too; other requests are ignored.
  tutorial_->point_answer = false;
  // Request 36 succeeded in the table above, so the refused answer alone explains the added end.
  // Request 7 then leaves the count where it was.
  const int ended = tutorial_->ended;
  tutorial_->request(36, -1);
  EXPECT_EQ(tutorial_->ended, ended + 1);
  tutorial_->request(7, -1);
  EXPECT_EQ(tutorial_->ended, ended + 1);
}

TEST_F(equipment_manage_panel_test, each_close_press_sends_event_hide_and_advances_the_tutorial) {
  open_panel(true);
  int hides = 0;
  auto l = platform::listen(*panel_, panel_t::EVENT_HIDE, [&](const platform::common_event&) { ++hides; });
  tap(*panel_->btn_close());
  // The second press must count too: sending the event neither disables the button nor stops later
  // events.
  tap(*panel_->btn_close());
  EXPECT_EQ(hides, 2);
  // Compares the whole record, so an extra or missing advance fails as well as a wrong pair.
  EXPECT_EQ(tutorial_->advanced_if_playing, (std::vector<std::pair<int, int>>{{6, 13}, {6, 13}}));
}

TEST_F(equipment_manage_panel_test, the_hero_window_drives_the_panel_through_its_interface) {
  for (const bool pvp : {false, true}) {
    open_panel(pvp);
    // Calls go through the interface type the window knows, while panel_ is kept to check their
    // effect.
    contents::equipment::ui::hero::hero_manage::equipment_panel& window_view = *panel_;
    EXPECT_EQ(window_view.node(), panel_);
    EXPECT_EQ(window_view.width(), panel_t::WIDTH) << "the window lays out by the nominal width";
    const auto inventory = panel_->item_inventory();
    window_view.init_etc();
    EXPECT_EQ(panel_->item_inventory(), inventory) << "a second build keeps the lists";
    (void)panel_->tab_list()->reset(pvp ? tab_list::TAB_RING : tab_list::TAB_MAKE);
    // The tab was first moved off weapons, to rings in PvP because it has no make tab. Only then
    // does type 0 below prove the reset.
    EXPECT_TRUE(window_view.reset_tab());
    EXPECT_EQ(panel_->current_equipment_type(), 0);
    EXPECT_FALSE(window_view.show_detail(-1));
    EXPECT_FALSE(panel_->item_detail()->visible());
    // panel_ still holds the object, so its state can be read afterwards: the loadout index is
    // back to -1 and no events are heard.
    window_view.dispose();
    EXPECT_EQ(panel_->equipment_set_index(), -1);
    EXPECT_FALSE(panel_->is_listening());
  }
}

}  // namespace
}  // namespace vesk::hero_equipment_screens_test
