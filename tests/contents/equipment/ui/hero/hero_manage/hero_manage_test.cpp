// The heroine's management windows (kinds 31 and 126): the card with slot toggling, the
// stat panel of the window's loadout, the equipment management panel beside the card
// (its tabs, the item detail of a touch, its close button), and the PvP-change mark on
// closing.
#include "contents/equipment/ui/hero/hero_manage/hero_manage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/condition.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/deck_detail.h"
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_inventory.h"
#include "contents/equipment/ui/equipment_manage/detail/detail.h"
#include "contents/equipment/ui/equipment_manage/equipment_manage_abstract.h"
#include "contents/equipment/ui/equipment_manage/inventory/inventory.h"
#include "contents/equipment/ui/equipment_manage/tab/tab_list.h"
#include "contents/equipment/ui/hero/card/card.h"
#include "contents/equipment/ui/hero/card/equipment_group.h"
#include "contents/equipment/ui/hero/card/levelup.h"
#include "contents/equipment/ui/hero/card/tab_list.h"
#include "contents/equipment/ui/hero/hero_card/stat.h"
#include "contents/equipment/ui/hero/hero_manage/equipment_panel.h"
#include "contents/equipment/ui/hero/hero_screens_fixture.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/set_effect/equipment_set_effect.h"
#include "contents/ingredient/ui/ingredient_brief/ingredient_brief.h"
#include "contents/ingredient/ui/ingredient_compose/ingredient_compose.h"
#include "contents/material/ui/material_brief/material_brief.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/material_service.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "support/layout_check.h"
#include "support/popup_maker.h"
#include "ui/common/card/lv/lv_abstract.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::hero_screens_test {
namespace {

namespace eq = contents::equipment::logic;
namespace hc = contents::equipment::ui::hero::card;
namespace hm = contents::equipment::ui::hero::hero_manage;
namespace em = contents::equipment::ui::equipment_manage;
using common_lib::popup::popup_enums;

// The equipment panel as the windows see it: a box that records what it is asked.
struct recording_panel : hm::equipment_panel {
  // The one display object the fake hands out; a test dispatches the hide event on it to play the
  // part of a close button.
  std::shared_ptr<platform::display_object_container> box = platform::make_node<platform::display_object_container>();
  // Item indexes in the order they were asked for, so a test can check which item was shown and
  // also that an ignored touch added nothing.
  std::vector<int32_t> details;
  int resets = 0;
  int unselects = 0;
  int builds = 0;
  std::shared_ptr<platform::display_object_container> node() override { return box; }
  void init_etc() override { ++builds; }
  // Counts the call and answers in one expression: the count is raised before the comparison, so
  // the first call gives 1 > 0 and reports success. unselect_inven works the same way.
  bool reset_tab() override { return ++resets > 0; }
  bool show_detail(int32_t in_index) override {
    details.push_back(in_index);
    return true;
  }
  bool unselect_inven() override { return ++unselects > 0; }
  // A round fixed width, so the window's group width can be checked as the card's width plus 600.
  double width() const override { return 600; }
  double height() const override { return 700; }
  // Lets go of the fake's own reference; node() answers null from here on, so a test must send its
  // events through box before the panel is disposed.
  void dispose() override { box.reset(); }
};

// The window makes its panel itself, so a test has no way to pass one in. The factory below leaves
// a second shared pointer here for the test to read the records.
std::shared_ptr<recording_panel> g_panel;

// Kind 31 with the recording panel on its right.
class hero_manage_with_panel : public hm::hero_manage {
 public:
  using hero_manage::hero_manage;

 protected:
  // Replaces g_panel each time it runs, so the global refers to the panel made last.
  std::shared_ptr<hm::equipment_panel> make_equipment_manage() override {
    g_panel = std::make_shared<recording_panel>();
    return g_panel;
  }
};

class hero_manage_test : public hero_screens_fixture {
 protected:
  // The global would otherwise carry the panel and its display node into the next test; it is
  // released before the base fixture takes the stage down.
  void TearDown() override {
    g_panel.reset();
    hero_screens_fixture::TearDown();
  }
  static eq::set_info::equipment_set_info_manager& sets() {
    return eq::set_info::equipment_set_info_manager::getInstance();
  }
  // Depth-first search for an exact text. A hidden child is skipped with its whole subtree, but
  // the visibility of in_node itself is not looked at. The text field cast comes first, and a
  // field with other words falls through to the container cast.
  static bool shows_text(const platform::display_object_container& in_node, const std::string& in_text) {
    for (const auto& child : in_node.children()) {
      if (!child->visible()) continue;
      if (auto txt = std::dynamic_pointer_cast<platform::text_field>(child); txt && txt->text() == in_text) return true;
      if (auto box = std::dynamic_pointer_cast<platform::display_object_container>(child);
          box && shows_text(*box, in_text))
        return true;
    }
    return false;
  }
  // An owned item of the record index; its inventory index.
  static int add_record(int in_record) { return add_item(in_record); }
  // The first ordinary record of an equipment type.
  static int record_of_type(int in_type) {
    auto& m = eq::equipment_manager::getInstance();
    // Looks at record indexes 0 to 399; a missing row or base row is passed over, so gaps in the
    // table do no harm.
    for (int i = 0; i < 400; ++i) {
      auto row = m.get_data(i);
      auto base = row ? m.get_base_data(row->base_index()) : nullptr;
      // Unique records and wood-set pieces are left out, so the record found is a plain one of the
      // type.
      if (row && base && base->type() == in_type && !row->is_unique() && !eq::equipment_manager::is_wood_set(i))
        return i;
    }
    // No record among those looked at fits the type.
    return -1;
  }
};

TEST_F(hero_manage_test, the_pvp_window_shows_and_cleans_its_own_loadout) {
  // A weapon worn in loadout 3 whose item is then gone: the window's refresh empties the slot.
  const int gone_item = add_record(record_of_type(0));
  ASSERT_EQ(sets().equip_equipment(3, 0, gone_item, 34), 0);
  // Removing the item from the inventory does not touch the loadouts. The next check proves that
  // slot 0 of loadout 3 still holds the stale index, so the -1 seen after opening can be put down
  // to the window.
  ASSERT_TRUE(inventory().remove_item(gone_item, false));
  ASSERT_EQ(sets().get_inventory_index(3, 0), gone_item);
  // Set before the window opens; level 30 and reinforcement 2 are the numbers expected later in
  // the label "Lv.30 / +2".
  set_hero(30, 2);
  auto w = open<hm::hero_manage_pvp>(popup_enums::POPUP_HERO_MANAGE_PVP, 3);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->set_index(), 3);
  EXPECT_EQ(sets().get_inventory_index(3, 0), -1) << "loadout 3 is cleaned before the card shows it";
  // The card is held through its base type, so the cast is what tells the PvP card from the
  // ordinary one.
  EXPECT_NE(dynamic_cast<hc::card_pvp*>(w->get_card().get()), nullptr);
  EXPECT_EQ(w->get_card()->set_index(), 3);
  // No button of the card lies over a label, and the skill button covers neither level box.
  const auto& card = *w->get_card();
  // Comparing with an empty list, not just testing for emptiness, makes a failure print the
  // overlapping pairs.
  EXPECT_EQ(test::layout_overlaps(test::layout_boxes(card, &card)), std::vector<std::string>{});
  // Both rectangles are measured in the card's coordinates; bounds taken in different spaces could
  // not be intersected.
  const auto skill = dynamic_cast<const hc::card_pvp&>(card).btn_skill()->btn()->get_bounds(&card);
  for (const auto* level : {card.lv().get(), card.lv_reinforcement().get()}) {
    const auto cut = skill.intersection(level->txt_value()->get_bounds(&card));
    // Rectangles that are apart or merely share an edge give a width or height of zero or less,
    // which counts as no overlap.
    EXPECT_TRUE(cut.width <= 0 || cut.height <= 0) << "the skill button over the box of " << level->txt_title()->text();
  }
  // The same handler opens and closes the stat panel: this click shows it, and the second one
  // below hides it while the object stays reachable through stat_panel().
  w->on_stat_click();
  ASSERT_TRUE(w->stat_panel());
  EXPECT_TRUE(w->stat_panel()->visible());
  EXPECT_EQ(info()->last_built_set(), 3) << "the stats are those of loadout 3";
  EXPECT_EQ(w->stat_panel()->txt_level()->text(), "Lv.30 / +2");
  EXPECT_TRUE(capture("hero_manage_pvp_126_stat.png"));
  w->on_stat_click();
  EXPECT_FALSE(w->stat_panel()->visible());
}

TEST_F(hero_manage_test, a_touch_leaves_the_selection_with_the_slot_row_or_the_inventory) {
  // Starts with no window up, so that open() below goes through the maker that is about to be
  // swapped in.
  popups().hide_all();
  // Has to stand before open(): the kind's window is made through this maker, and g_panel is set
  // only once the subclass asks for its panel.
  const vesk::test::scoped_popup_maker with_panel(popup_enums::POPUP_HERO_MANAGE,
                                                  &::vesk::ui::popup::gpu::make_window<hero_manage_with_panel>);
  const int worn = add_record(record_of_type(0));
  const int loose = add_record(record_of_type(1));
  // One item is worn in the current loadout and the other in none; that difference decides which
  // side has to drop its selection below.
  ASSERT_EQ(sets().equip_equipment(sets().current_set_index(), 0, worn, -1), 0);
  auto w = open<hm::hero_manage>(popup_enums::POPUP_HERO_MANAGE);
  ASSERT_TRUE(w && g_panel);
  EXPECT_EQ(g_panel->builds, 1);
  // Opening the window already resets the tab once, so the count is 1 before the test touches
  // anything.
  EXPECT_EQ(g_panel->resets, 1);
  EXPECT_EQ(w->group_width(), hc::card_abstract::WIDTH + 600) << "the panel's right edge";
  auto group = w->get_card()->equipments();
  group->item(0)->on_touch();  // selects the slot and announces the worn item
  ASSERT_EQ(g_panel->details, std::vector<int32_t>{worn});
  EXPECT_EQ(g_panel->unselects, 1) << "a worn item: the inventory lets go";
  EXPECT_NE(group->selected(), nullptr);
  // The fake panel has no inventory to tap, so the touch is announced through the equipment
  // manager directly. It also asks for the item's detail, which brings the record to two entries:
  // worn, then loose.
  eq::equipment_manager::getInstance().dispatch_touch(loose, 0);
  EXPECT_EQ(group->selected(), nullptr) << "a loose item: the slot row lets go";
  // An index below zero names no item; the record must stay at two entries.
  eq::equipment_manager::getInstance().dispatch_touch(-1, 0);
  EXPECT_EQ(g_panel->details.size(), 2U) << "a negative index is ignored";
  // An empty slot announces nothing to the panel and says how it is filled.
  ASSERT_LT(group->item(1)->inventory_index(), 0);
  // Slot 1 is empty, as only slot 0 was filled. Its touch must leave the panel's record at two and
  // show a hint instead.
  group->item(1)->on_touch();
  EXPECT_EQ(g_panel->details.size(), 2U);
  // Gives the hint time to reach the stage before the search for its text.
  run(100);
  EXPECT_TRUE(shows_text(
      *stage_, ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("EQUIPMENT_SLOT_EMPTY_TAP")));
  // The stat panel lies over the panel; the group keeps the panel's width.
  w->on_stat_click();
  EXPECT_EQ(w->group_width(), hc::card_abstract::WIDTH + 600);
  // The panel's close closes the window once.
  g_panel->box->dispatch_event(platform::common_event(hm::equipment_panel::EVENT_HIDE));
  // Arrives while the window is still closing from the first event; the second request must not
  // upset the closing.
  g_panel->box->dispatch_event(platform::common_event(hm::equipment_panel::EVENT_HIDE));
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(hero_manage_test, both_windows_host_the_equipment_panel_of_their_loadout) {
  // One line for each window: how to open it, then the tab count and loadout index its panel must
  // report. Kind 31 gets no argument and expects -1; kind 126 is opened with 3 and expects 3.
  struct row {
    unsigned kind;
    std::any arg;
    std::size_t tabs;
    int32_t set_index;
    const char* png;
  };
  const int shield_record = record_of_type(1);
  for (const row& r : {row{popup_enums::POPUP_HERO_MANAGE, {}, 5, -1, "hero_manage_31_equipment.png"},
                       row{popup_enums::POPUP_HERO_MANAGE_PVP, 3, 4, 3, "hero_manage_pvp_126_equipment.png"}}) {
    SCOPED_TRACE(r.kind);
    // Each pass adds its own item and removes it at the end, so the second window finds no
    // leftover of the same record in the inventory.
    const int shield = add_record(shield_record);
    // Opened as a plain popup because the kind varies by row; the cast then reaches the base class
    // both windows share.
    auto w = std::dynamic_pointer_cast<hm::hero_manage_abstract>(open<::vesk::ui::popup::gpu::popup>(r.kind, r.arg));
    ASSERT_TRUE(w);
    auto panel = std::dynamic_pointer_cast<em::equipment_manage_abstract>(w->equipment());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(shown(panel.get()));
    EXPECT_EQ(panel->x(), hc::card_abstract::WIDTH) << "right of the card";
    EXPECT_EQ(panel->equipment_set_index(), r.set_index);
    EXPECT_EQ(panel->tab_list()->tab_count(), r.tabs);
    // The taller panel is shrunk to the card's height, which the window keeps.
    const double scale = hc::card_abstract::HEIGHT / em::equipment_manage_abstract::HEIGHT;
    // The scale is compared at float precision, and the group width below gets a tolerance of 0.01
    // because it is a product with that scale.
    EXPECT_FLOAT_EQ(panel->scale_y(), static_cast<float>(scale));
    EXPECT_NEAR(w->group_width(), hc::card_abstract::WIDTH + em::equipment_manage_abstract::WIDTH * scale, 0.01);
    EXPECT_EQ(panel->current_equipment_type(), 0) << "the show starts on the weapons";

    // A tapped tab changes the inventory; a touched item there fills the upper area.
    const auto* shield_tab = dynamic_cast<const platform::display_object*>(panel->tab_list()->get_item(1));
    // get_item does not hand out a display object, and a tap needs one; a failed cast would leave
    // nothing to aim at.
    ASSERT_NE(shield_tab, nullptr);
    tap(*shield_tab);
    EXPECT_EQ(panel->current_equipment_type(), 1);
    // Slots are looked up by record index, while the detail reports the inventory index. The two
    // numbers are not interchangeable, hence shield_record here and shield below.
    auto* slot = panel->item_inventory()->get_equipment_slot(shield_record);
    ASSERT_NE(slot, nullptr);
    slot->on_tap();
    ASSERT_TRUE(panel->item_detail()->visible());
    EXPECT_EQ(panel->item_detail()->inventory_index(), shield);
    EXPECT_TRUE(capture(r.png));

    // The panel's close button closes the window.
    tap(*panel->btn_close());
    // The window stops counting as shown at once; the object itself is gone only after the closing
    // time has run.
    EXPECT_FALSE(popups().is_show(r.kind));
    run(700);
    EXPECT_TRUE(gone(w));
    ASSERT_TRUE(inventory().remove_item(shield, false));
  }
}

TEST_F(hero_manage_test, the_management_card_toggles_slots_and_every_show_starts_on_the_level_up_page) {
  const int worn = add_record(record_of_type(0));
  ASSERT_EQ(sets().equip_equipment(sets().current_set_index(), 0, worn, -1), 0);
  auto w = open<hm::hero_manage>(popup_enums::POPUP_HERO_MANAGE);
  ASSERT_TRUE(w);
  EXPECT_TRUE(capture("hero_manage_31.png"));
  auto c = w->get_card();
  // The card has no close button of its own in this window; closing belongs to the panel beside
  // it.
  EXPECT_EQ(c->btn_close(), nullptr);
  // Leaves the level-up page first; without this the last check would hold even if show() did not
  // reset the page.
  c->on_select_tab(hc::tab_list::TAB_REINFORCEMENT);
  // The first touch selects the worn slot, and the touch on the slot already selected takes the
  // item off.
  c->equipments()->item(0)->on_touch();
  c->equipments()->item(0)->on_touch();
  EXPECT_FALSE(sets().is_equipped_equipment(sets().current_set_index(), worn)) << "the second press takes it off";
  EXPECT_EQ(c->equipments()->item(0)->inventory_index(), -1) << "the refresh after the change empties the slot";
  // Shown again while it is still open, so the return to the level-up page comes from show() and
  // not from building a new card.
  ASSERT_TRUE(w->show());
  EXPECT_EQ(c->current_page(), c->page(hc::levelup::TYPE));
}

TEST_F(hero_manage_test, closing_settles_the_pvp_change_mark) {
  auto& etc = logic::game::game_etc_manager::getInstance();
  struct row {
    unsigned kind;
    std::any arg;
  };
  for (const row& r : {row{popup_enums::POPUP_HERO_MANAGE, {}}, row{popup_enums::POPUP_HERO_MANAGE_PVP, 3}}) {
    SCOPED_TRACE(r.kind);
    auto w = std::dynamic_pointer_cast<hm::hero_manage_abstract>(open<::vesk::ui::popup::gpu::popup>(r.kind, r.arg));
    ASSERT_TRUE(w);
    // Set after the window is open, so that hide() is what has to clear it; a mark set earlier
    // could have been cleared during opening.
    etc.set_did_change_pvp_info(true);
    EXPECT_TRUE(w->hide());
    EXPECT_FALSE(etc.did_change_pvp_info());
    run(700);
    EXPECT_TRUE(gone(w));
  }
}

TEST_F(hero_manage_test, the_pvp_skill_button_hands_over_to_the_pvp_skill_home_and_keeps_the_mark) {
  auto& etc = logic::game::game_etc_manager::getInstance();
  auto w = open<hm::hero_manage_pvp>(popup_enums::POPUP_HERO_MANAGE_PVP, 3);
  ASSERT_TRUE(w);
  auto* c = dynamic_cast<hc::card_pvp*>(w->get_card().get());
  ASSERT_TRUE(c && c->btn_skill());
  // The same mark that hide() clears in the test above. Leaving through the skill button must keep
  // it, since the PvP editing goes on in the next window.
  etc.set_did_change_pvp_info(true);
  c->on_skill();
  // Checked before the clock runs: the hand-over hides this window at once, and the skill home is
  // looked for after the wait.
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_HERO_MANAGE_PVP));
  EXPECT_TRUE(etc.did_change_pvp_info()) << "the PvP skill home is on its way: no upload yet";
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_SKILL_HOME_PVP));
}

// The recipe page's buttons open their windows through the window's joins: the compose
// preselecting grade A ingredients, the set effect of the shown recipe's product and the
// brief of a need of the owned recipe's make conditions.
TEST_F(hero_manage_test, the_recipe_page_opens_its_windows_through_the_windows_joins) {
  auto w = open<hm::hero_manage>(popup_enums::POPUP_HERO_MANAGE);
  ASSERT_TRUE(w);
  auto panel = std::dynamic_pointer_cast<em::equipment_manage_abstract>(w->equipment());
  // The compose button and the recipe detail belong to the make tab, so it has to be selected
  // before either is used.
  ASSERT_TRUE(panel && panel->tab_list()->select_using_type(em::tab::tab_list::TAB_MAKE));
  ASSERT_TRUE(panel->recipe_inventory()->btn_compose());
  tap(*panel->recipe_inventory()->btn_compose()->btn());
  run(700);
  auto compose = std::dynamic_pointer_cast<contents::ingredient::ui::ingredient_compose::ingredient_compose>(
      popups().get_popup(popup_enums::POPUP_INGREDIENT_COMPOSE));
  // Checks the shown state as well as the pointer, since finding the window's object does not by
  // itself prove that it is up.
  ASSERT_TRUE(compose && popups().is_show(popup_enums::POPUP_INGREDIENT_COMPOSE));
  EXPECT_EQ(compose->target(), em::deck_inventory::deck_inventory::COMPOSE_TARGET);
  (void)popups().hide(popup_enums::POPUP_INGREDIENT_COMPOSE);
  run(700);

  constexpr int32_t SET_RECIPE = 12;  // a set armour
  (void)logic::game::game_manager::getInstance().dispatch_event(
      logic::game::game_enum::EVENT_SHOW_EQUIPMENT_DECK_DETAIL, std::any(SET_RECIPE));
  // A reference to the panel's own detail, used again after the recipe becomes owned; the panel
  // must stay alive until the end of the test.
  const auto& recipe = panel->recipe_detail();
  ASSERT_TRUE(recipe->visible() && recipe->btn_set() && recipe->btn_set()->visible());
  tap(*recipe->btn_set()->btn());
  run(700);
  auto set = std::dynamic_pointer_cast<contents::equipment::ui::set_effect::equipment_set_effect>(
      popups().get_popup(popup_enums::POPUP_EQUIPMENT_SET_EFFECT));
  ASSERT_TRUE(set && popups().is_show(popup_enums::POPUP_EQUIPMENT_SET_EFFECT));
  // The expected item is read from the recipe table, so SET_RECIPE is the one number this check
  // depends on.
  EXPECT_EQ(set->equipment_index(),
            eq::equipment_deck::equipment_deck_manager::getInstance().get_data(SET_RECIPE)->equipment_index());
  EXPECT_EQ(set->set_index(), -1);
  (void)popups().hide(popup_enums::POPUP_EQUIPMENT_SET_EFFECT);
  run(700);

  // Owned, the recipe shows its needs (boss materials 12 and 9, then ingredients 1 and 2): a
  // line opens the brief of the tapped need, the second material's and the first ingredient's.
  ASSERT_TRUE(eq::equipment_deck::equipment_deck_info_manager::getInstance().add_item(SET_RECIPE));
  (void)logic::game::game_manager::getInstance().dispatch_event(
      logic::game::game_enum::EVENT_SHOW_EQUIPMENT_DECK_DETAIL, std::any(SET_RECIPE));
  // The show event was sent a second time because the recipe became owned after the first showing;
  // the lines are read after that.
  const auto& lines = recipe->condition_block()->slot_group()->lines();
  // The index of the line to tap, the window it must open, and a check that this window shows the
  // right need and not just any.
  struct row {
    std::size_t line;
    unsigned kind;
    std::function<bool()> shows_it;
  };
  const row rows[] = {{1, popup_enums::POPUP_MATERIAL_BRIEF,
                       [this] {
                         // Looked up when the check is called, after the tap; when the table is
                         // built the brief is not open yet.
                         auto b = std::dynamic_pointer_cast<contents::material::ui::material_brief::material_brief>(
                             popups().get_popup(popup_enums::POPUP_MATERIAL_BRIEF));
                         return b && b->txt_name()->text() == logic::services::materials().get_name(9);
                       }},
                      {2, popup_enums::POPUP_INGREDIENT_BRIEF, [this] {
                         auto b =
                             std::dynamic_pointer_cast<contents::ingredient::ui::ingredient_brief::ingredient_brief>(
                                 popups().get_popup(popup_enums::POPUP_INGREDIENT_BRIEF));
                         return b && b->shown_type() == 1;
                       }}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.line);
    // Repeated for each row, as the brief of the row before must have left the recipe page and its
    // lines in place.
    ASSERT_TRUE(recipe->condition_block()->visible() && lines[r.line]->visible());
    tap(*lines[r.line]);
    run(700);
    EXPECT_TRUE(popups().is_show(r.kind));
    EXPECT_TRUE(r.shows_it());
    (void)popups().hide(r.kind);
    run(700);
  }
}

// The item inventory's bulk sale and disassembly open their picks through the joins of
// either management window, the one holding the panel.
TEST_F(hero_manage_test, the_inventorys_bulk_buttons_open_their_picks_through_the_windows_joins) {
  using button_of = std::shared_ptr<ui::util::gpu::text_button> (*)(const em::inventory::inventory&);
  // Takes the inventory as a parameter because the table outlives a single window; lambdas without
  // captures convert to this plain function pointer.
  struct button_row {
    button_of button;
    unsigned kind;
  };
  const button_row buttons[] = {
      {[](const em::inventory::inventory& in_i) { return in_i.btn_select_sell(); },
       popup_enums::POPUP_EQUIPMENT_SELECT_SELL},
      {[](const em::inventory::inventory& in_i) { return in_i.btn_select_disassemble(); },
       popup_enums::POPUP_EQUIPMENT_SELECT_DISASSEMBLE},
  };
  for (const bool pvp : {false, true}) {
    // Clears the window of the pass before and lets it fade, so the second pass tests the joins of
    // its own window.
    popups().hide_all();
    run(700);
    std::shared_ptr<hm::hero_manage_abstract> w;
    if (pvp)
      w = open<hm::hero_manage_pvp>(popup_enums::POPUP_HERO_MANAGE_PVP, 3);
    else
      w = open<hm::hero_manage>(popup_enums::POPUP_HERO_MANAGE);
    ASSERT_TRUE(w) << pvp;
    // The window that must still be up under the pick, checked after each button.
    const unsigned holder = pvp ? popup_enums::POPUP_HERO_MANAGE_PVP : popup_enums::POPUP_HERO_MANAGE;
    const auto panel = std::dynamic_pointer_cast<em::equipment_manage_abstract>(w->equipment());
    ASSERT_TRUE(panel && panel->item_inventory()) << pvp;
    for (const button_row& b : buttons) {
      // Fetched anew from this window's panel; a button kept from the first pass would belong to a
      // closed window.
      const auto btn = b.button(*panel->item_inventory());
      ASSERT_TRUE(btn && btn->visible()) << pvp << " " << b.kind;
      tap(*btn->btn());
      run(700);
      EXPECT_TRUE(popups().is_show(b.kind)) << pvp << " " << b.kind;
      EXPECT_TRUE(popups().is_show(holder)) << "the window stays beneath";
      (void)popups().hide(b.kind);
      // The first pick has to be gone before the next button is tapped, or it could lie over the
      // inventory.
      run(700);
    }
  }
}

}  // namespace
}  // namespace vesk::hero_screens_test
