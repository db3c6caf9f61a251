// The hero card (its pages, tabs and worn-item slots) and the hero card window (kind 30)
// with its stat panel and item detail.
#include "contents/equipment/ui/hero/hero_card/hero_card.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/equipment_installer.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/detail/equipment_detail.h"
#include "contents/equipment/ui/hero/card/btn_level_up.h"
#include "contents/equipment/ui/hero/card/card.h"
#include "contents/equipment/ui/hero/card/equipment_group.h"
#include "contents/equipment/ui/hero/card/levelup.h"
#include "contents/equipment/ui/hero/card/reinforcement.h"
#include "contents/equipment/ui/hero/card/tab_list.h"
#include "contents/equipment/ui/hero/hero_card/stat.h"
#include "contents/equipment/ui/hero/hero_screens_fixture.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/model/unit_model_db.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/common/card/btn_stat.h"
#include "ui/common/card/lv/lv_abstract.h"
#include "ui/common/level_up_effect.h"
#include "ui/common/pic/pic.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popup/gpu/popup_layer_service.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::hero_screens_test {
namespace {

namespace eq = contents::equipment::logic;
namespace hc = contents::equipment::ui::hero::card;
using common_lib::popup::popup_enums;
using contents::equipment::ui::hero::hero_card::hero_card;

// The tests open the hero card window, change the hero, the wallet or the worn items behind it,
// and read the result from the card's pages, slots and side panels. Items come from add and
// wear_weapon, which put a real table row into the inventory and wear it in the loadout in force,
// so the slots are checked against the same managers the game uses. A page or slot group changed
// from behind is refreshed by hand before it is read, unless the test is about the window
// refreshing itself.
class hero_card_test : public hero_screens_fixture {
 protected:
  // Uses EXPECT because a function that returns a value cannot use ASSERT; a null window is still
  // returned, so each test asserts it again before use.
  std::shared_ptr<hero_card> open_card() {
    auto w = open<hero_card>(popup_enums::POPUP_HERO_CARD);
    EXPECT_NE(w, nullptr) << "kind 30 is made as the hero card window";
    return w;
  }
  static eq::set_info::equipment_set_info_manager& sets() {
    return eq::set_info::equipment_set_info_manager::getInstance();
  }
  // An owned item of that type and grade (not unique); its inventory index.
  static int add(int in_type, int in_grade) {
    // Walks equipment indices 0 to 399 and takes the first row that fits, so the same type and
    // grade give the same item. The value returned is the inventory index from add_item, not the
    // table index i, and -1 when no row fits.
    auto& m = eq::equipment_manager::getInstance();
    for (int i = 0; i < 400; ++i) {
      auto row = m.get_data(i);
      auto base = row ? m.get_base_data(row->base_index()) : nullptr;
      if (!row || !base || base->type() != in_type || row->grade() != in_grade || row->is_unique()) continue;
      // Wood set items are passed over even when type and grade match.
      if (eq::equipment_manager::is_wood_set(i)) continue;
      return add_item(i);
    }
    return -1;
  }
  // Wears a new weapon of that grade in the loadout in force; its inventory index.
  int wear_weapon(int in_grade, int in_reinforcement = 0) {
    const int index = add(0, in_grade);
    EXPECT_GE(index, 0);
    // The failed expectation above does not stop the helper, so it leaves here before -1 is used
    // to look up an item.
    if (index < 0) return index;
    item(index)->set_reinforcement_lv(in_reinforcement);
    // Part 0 is the weapon slot, and the call answers 0 when the item was put on.
    EXPECT_EQ(sets().equip_equipment(sets().current_set_index(), 0, index, -1), 0);
    return index;
  }
  int touches() const { return touches_; }
  void count_touches() {
    // The callback holds this, so the handle is a member. It is declared after the counter and
    // therefore destroyed before it.
    touch_listener_ = platform::listen(eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_TOUCH,
                                       [this](const platform::common_event&) { ++touches_; });
  }
  int touches_ = 0;
  platform::listener_handle touch_listener_;
};

TEST_F(hero_card_test, the_pages_show_progress_prices_and_hide_the_button_at_the_cap) {
  auto w = open_card();
  ASSERT_TRUE(w);
  auto& formula = logic::formula::formula_manager::getInstance();
  struct row {
    int32_t level;
    int32_t reinforcement;
    std::string reinforcement_text;
    double reinforcement_cost;  // -1: button hidden
  };
  // The rows cover the first step, two in between and the cap. The reinforcement price is not a
  // flat 100 a step: +1 costs 1100, but +7 costs 1784 and not 1700. At 100 there is no next step,
  // so the text loses its arrow and the button is hidden.
  const std::vector<row> rows = {
      {1, 0, "+0->1(Max100)", 1000},
      {5, 1, "+1->2(Max100)", 1100},
      {57, 7, "+7->8(Max100)", 1784},
      {100, 100, "+100(Max100)", -1},
  };
  auto* up = dynamic_cast<hc::levelup*>(w->get_card()->page(hc::levelup::TYPE));
  auto* reinforce = dynamic_cast<hc::reinforcement*>(w->get_card()->page(hc::reinforcement::TYPE));
  ASSERT_TRUE(up && reinforce);
  const std::string lv = text("LV");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.reinforcement_text);
    // The hero is changed behind the open card, so each page is refreshed before its text and
    // button are read.
    set_hero(r.level, r.reinforcement);
    ASSERT_TRUE(reinforce->refresh());
    EXPECT_EQ(plain(reinforce->txt_level()), r.reinforcement_text);
    EXPECT_EQ(reinforce->btn()->visible(), r.reinforcement_cost >= 0);
    if (r.reinforcement_cost >= 0) {
      EXPECT_EQ(reinforce->btn()->cost(), r.reinforcement_cost);
      EXPECT_EQ(reinforce->btn()->pay_type(), hc::btn_level_up::PAY_REBIRTH_POINT);
    }
    ASSERT_TRUE(up->refresh());
    // Level 57 gives the label followed by 57->58(Max100), while level 100 gives only 100(Max100)
    // and no button, so price and currency are checked below the cap alone.
    const bool below = r.level < 100;
    EXPECT_EQ(
        plain(up->txt_level()),
        below ? lv + std::to_string(r.level) + "->" + std::to_string(r.level + 1) + "(Max100)" : lv + "100(Max100)");
    EXPECT_EQ(up->btn()->visible(), below);
    if (below) {
      // The expected price is asked of the formula, so this checks that the page uses it, while
      // the reinforcement prices above are fixed numbers.
      EXPECT_EQ(up->btn()->cost(), formula.get_level_up_cost(r.level, 3));
      EXPECT_EQ(up->btn()->pay_type(), hc::btn_level_up::PAY_GOLD);
    }
  }
  // The green next step is markup, not part of the words.
  set_hero(1, 0);
  ASSERT_TRUE(reinforce->refresh());
  EXPECT_NE(reinforce->txt_level()->text().find("00FF00"), std::string::npos);
  // In the reinforcement tutorial the step is free.
  tutorial_->playing = hc::reinforcement::TUTORIAL_REINFORCEMENT;
  // The page takes in the running tutorial on refresh: the same +0 step that cost 1000 now costs
  // 0.
  ASSERT_TRUE(reinforce->refresh());
  EXPECT_EQ(reinforce->btn()->cost(), 0);
}

TEST_F(hero_card_test, a_reinforcement_is_celebrated_only_when_it_took_place) {
  auto w = open_card();
  ASSERT_TRUE(w);
  auto c = w->get_card();
  set_hero(10, 0);
  // The card has to be on this tab first, because current_page() is cast to the reinforcement page
  // just below.
  c->on_select_tab(hc::tab_list::TAB_REINFORCEMENT);
  auto* reinforce = dynamic_cast<hc::reinforcement*>(c->current_page());
  ASSERT_TRUE(reinforce);
  auto& user = logic::user::user_data::getInstance();
  // Too few rebirth points: nothing changes, nothing plays.
  reinforce->on_click();
  run(10);
  EXPECT_EQ(info()->reinforcement_lv(), 0);
  EXPECT_FALSE(c->effect()->visible());
  // Exactly the price of the step from +0, so a single paid step leaves the balance at 0.
  ASSERT_TRUE(user.rebirth_point_add(1000, "", false));
  reinforce->on_click();
  run(10);
  EXPECT_EQ(info()->reinforcement_lv(), 1);
  EXPECT_EQ(user.rebirth_point(), 0);
  // The hero's refresh reaches the card's current page.
  EXPECT_EQ(plain(reinforce->txt_level()), "+1->2(Max100)");
  EXPECT_EQ(reinforce->btn()->cost(), 1100);
  // The flash shows while its animation runs and hides at its end; a second one restarts it.
  EXPECT_TRUE(c->effect()->visible());
  // The flash runs on the skeleton clock, which the test moves by hand; that makes the moments it
  // is looked at exact.
  auto& clock = platform::skeleton_world_clock::getInstance();
  clock.advance_time(2);
  EXPECT_FALSE(c->effect()->visible());
  auto& hub = logic::game::game_manager::getInstance();
  // Sent straight through the game hub, so the flash can be repeated without paying for another
  // step.
  hub.dispatch_event_with(logic::game::game_enum::EVENT_MAKE_LEVEL_UP_EFFECT);
  clock.advance_time(0.6);
  hub.dispatch_event_with(logic::game::game_enum::EVENT_MAKE_LEVEL_UP_EFFECT);
  // 1.2 has now passed since the first flash but only 0.6 since the second. After one more unit
  // the second has run for 1.6 and must be over.
  clock.advance_time(0.6);
  EXPECT_TRUE(c->effect()->visible()) << "the second one started the animation again";
  clock.advance_time(1);
  EXPECT_FALSE(c->effect()->visible());
  // A flash asked for before its file is in plays once the file is loaded, then hides.
  auto early = ui::common::level_up_effect::create();
  early->show();
  // Gives the load time to finish; the skeleton clock is moved separately below.
  run(50);
  EXPECT_TRUE(early->visible());
  clock.advance_time(2);
  EXPECT_FALSE(early->visible());
  early->dispose();
}

TEST_F(hero_card_test, a_level_up_is_paid_in_gold_and_refused_silently_without_it) {
  auto w = open_card();
  ASSERT_TRUE(w);
  auto c = w->get_card();
  set_hero(10, 0);
  // Puts the card on its level-up page, which the cast of the current page relies on.
  ASSERT_TRUE(c->reset_tab());
  auto* up = dynamic_cast<hc::levelup*>(c->current_page());
  ASSERT_TRUE(up);
  auto& user = logic::user::user_data::getInstance();
  const double price = up->btn()->cost();
  // With a price of 0 there would be no balance that is one short, and the refusal below would
  // prove nothing.
  ASSERT_GT(price, 0);
  // Brings the gold to exactly one below the price, whatever it was: with a price of 500 and 20
  // gold it adds 479, which makes 499.
  ASSERT_TRUE(user.gold_add(price - 1 - user.gold(), "", false));
  up->on_click();
  EXPECT_EQ(info()->level(), 10) << "one gold short: nothing happens";
  // The last coin makes the balance equal to the price, so this also shows that an exact amount is
  // enough and leaves 0.
  ASSERT_TRUE(user.gold_add(1, "", false));
  up->on_click();
  EXPECT_EQ(info()->level(), 11);
  EXPECT_EQ(user.gold(), 0);
  EXPECT_EQ(plain(up->txt_level()), text("LV") + "11->12(Max100)") << "the card refreshed its current page";
}

TEST_F(hero_card_test, the_name_line_and_dragon_symbol_follow_the_fire_dragon_hunt) {
  auto w = open_card();
  ASSERT_TRUE(w);
  auto c = w->get_card();
  const std::string name = heroes().get_name();
  EXPECT_EQ(c->txt_name()->text(), text("HERO_JOB1") + " '" + name + "'");
  // Pins the word itself, since the line above would also pass if the lookup gave the same wrong
  // text on both sides.
  EXPECT_EQ(text("HERO_JOB1"), "모험가");
  EXPECT_FLOAT_EQ(c->img_symbol()->alpha(), 0.5F);
  missions_->dragon_hunts = 1;
  // The card is given the same hero again so that it reads the new hunt count; one hunt replaces
  // the job title and makes the half-transparent symbol solid.
  ASSERT_TRUE(c->set_info(heroes().get_data(), info()));
  EXPECT_EQ(c->txt_name()->text(), "드래곤 헌터 '" + name + "'");
  EXPECT_FLOAT_EQ(c->img_symbol()->alpha(), 1.0F);
  // Without hero data the card refuses and answers false.
  EXPECT_FALSE(c->set_info(nullptr, info()));
}

TEST_F(hero_card_test, the_loadout_switcher_wraps_through_three_loadouts) {
  auto w = open_card();
  ASSERT_TRUE(w);
  // Stepping through loadouts is done on the concrete card, so the window's card is cast to it
  // first.
  auto* c = dynamic_cast<hc::card*>(w->get_card().get());
  ASSERT_TRUE(c);
  ASSERT_EQ(sets().current_set_index(), 0);
  // Loadouts count from 0 inside and from 1 on the label, so index 0 reads as 1 and index 2 as 3.
  EXPECT_EQ(c->txt_set()->text(), "세트 1");
  // The number stands on its band, under the text.
  ASSERT_TRUE(c->img_set_bg() && c->img_set_bg()->get_texture());
  EXPECT_EQ(c->img_set_bg()->get_texture()->name(), "card/set_bg");
  EXPECT_LT(c->get_child_index(c->img_set_bg().get()), c->get_child_index(c->txt_set().get()));
  // Worn in loadout 0 only, which lets the slot tell the loadouts apart: empty in one, this item
  // in the other.
  const int worn = wear_weapon(3);
  // Steps back from 0 and wraps to 2; the step forward below wraps from 2 to 0.
  c->step_set(-1);
  EXPECT_EQ(sets().current_set_index(), 2);
  EXPECT_EQ(c->txt_set()->text(), "세트 3");
  EXPECT_EQ(c->equipments()->item(0)->inventory_index(), -1) << "the window refreshed to loadout 3's slots";
  c->step_set(1);
  EXPECT_EQ(sets().current_set_index(), 0);
  EXPECT_EQ(c->equipments()->item(0)->inventory_index(), worn);
}

TEST_F(hero_card_test, slots_show_the_worn_item_or_the_type_icon) {
  auto w = open_card();
  ASSERT_TRUE(w);
  const int a_weapon = wear_weapon(3, 4);
  auto group = w->get_card()->equipments();
  ASSERT_TRUE(group->refresh());
  const auto& weapon = group->item(0);
  EXPECT_EQ(weapon->inventory_index(), a_weapon);
  EXPECT_FALSE(weapon->img_type()->visible());
  EXPECT_TRUE(weapon->txt_reinforcement()->visible());
  EXPECT_EQ(weapon->txt_reinforcement()->text(), "+4");
  EXPECT_TRUE(weapon->pic()->pic_grade()->visible()) << "grade A shows its symbol";
  // Reinforcement 0 and grade D: no level text and no grade symbol.
  item(a_weapon)->set_reinforcement_lv(0);
  // The old weapon comes off first, so the slot below can only show the grade D one, which
  // wear_weapon gives reinforcement 0 by default.
  ASSERT_TRUE(sets().unequip_equipment(sets().current_set_index(), 0));
  wear_weapon(0);
  ASSERT_TRUE(group->refresh());
  EXPECT_FALSE(group->item(0)->txt_reinforcement()->visible());
  EXPECT_FALSE(group->item(0)->pic()->pic_grade()->visible());
  // Empty parts (both rings among them) show only their type icon.
  for (int part : {1, 2, 3, 4}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(group->item(part)->inventory_index(), -1);
    EXPECT_TRUE(group->item(part)->img_type()->visible());
    EXPECT_FALSE(group->item(part)->txt_reinforcement()->visible());
  }
}

TEST_F(hero_card_test, a_second_press_takes_the_item_off_only_where_toggling_is_on) {
  count_touches();
  const int worn = wear_weapon(3);
  // The order matters: the pass with toggling on takes the weapon off, so it has to come last or
  // the other pass would find an empty slot.
  for (bool toggle : {false, true}) {
    SCOPED_TRACE(toggle);
    touches_ = 0;
    // A group of its own, outside any card or window, so nothing but the group can react to the
    // presses.
    auto group = hc::equipment_group::create(nullptr, "card/check", toggle, -1);
    ASSERT_TRUE(group->refresh());
    group->item(1)->on_touch();  // empty: nothing
    EXPECT_EQ(touches(), 0);
    group->item(0)->on_touch();
    EXPECT_EQ(group->selected(), group->item(0).get());
    group->item(0)->on_touch();
    EXPECT_EQ(touches(), 2) << "both presses announce the item";
    // With toggling off the item stays worn and selected after the second press; with it on, the
    // item is off and the selection is empty.
    EXPECT_EQ(sets().is_equipped_equipment(sets().current_set_index(), worn), !toggle);
    EXPECT_EQ(group->selected() == nullptr, toggle);
  }
}

TEST_F(hero_card_test, the_window_shows_the_stat_panel_or_the_item_detail_beside_the_card) {
  set_hero(57, 12);
  const int worn = wear_weapon(3, 2);
  auto w = open_card();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->get_card()->current_page(), w->get_card()->page(hc::levelup::TYPE)) << "opens on the level-up page";
  EXPECT_NE(w->get_card()->btn_close(), nullptr);
  EXPECT_TRUE(capture("hero_card_30.png"));
  const auto& card = w->get_card();
  EXPECT_EQ(card->lv()->txt_title()->text(), text("LEVEL"));
  EXPECT_EQ(card->lv()->txt_value()->text(), "57");
  EXPECT_EQ(card->lv_reinforcement()->txt_title()->text(), text("REINFORCEMENT_LEVEL"));
  EXPECT_EQ(card->lv_reinforcement()->txt_value()->text(), "12");
  ASSERT_TRUE(card->btn_stat() && card->btn_stat()->btn());
  EXPECT_EQ(card->btn_stat()->txt_label()->text(), text("STAT_ALL"));
  tap(*card->btn_stat()->btn());
  run(10);
  auto panel = w->stat_panel();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(panel->txt_level()->text(), "Lv.57 / +12");
  EXPECT_EQ(panel->row_texts().size(), 13U);
  // The group grows by exactly the panel's width when it opens and shrinks back when it closes.
  EXPECT_DOUBLE_EQ(w->group_width(), hc::card_abstract::WIDTH + contents::equipment::ui::hero::hero_card::stat::WIDTH);
  EXPECT_TRUE(capture("hero_card_30_stat.png"));
  // The same click both closes and reopens the panel.
  w->on_stat_click();
  EXPECT_FALSE(panel->visible());
  EXPECT_DOUBLE_EQ(w->group_width(), hc::card_abstract::WIDTH);
  w->on_stat_click();
  EXPECT_TRUE(panel->visible());
  // A slot press shows the item's detail and closes the panel.
  w->get_card()->equipments()->item(0)->on_touch();
  run(10);
  ASSERT_TRUE(w->detail());
  EXPECT_TRUE(w->detail()->visible());
  EXPECT_FALSE(panel->visible());
  EXPECT_GT(w->group_width(), hc::card_abstract::WIDTH);
  EXPECT_TRUE(sets().is_equipped_equipment(sets().current_set_index(), worn)) << "popup 30 never takes items off";
  EXPECT_TRUE(capture("hero_card_30_detail.png"));
  w->on_touch(-1);
  w->on_touch(9999);  // no item there: the detail stays as it was
  EXPECT_TRUE(w->detail()->visible());
  // Panel and detail take turns beside the card, so opening the panel again has to hide the
  // detail.
  w->on_stat_click();
  EXPECT_FALSE(w->detail()->visible());
  EXPECT_TRUE(panel->visible());
}

TEST_F(hero_card_test, the_window_answers_the_reinforcement_tutorial) {
  // Set before the window opens, because the show itself makes the first tutorial step.
  tutorial_->playing = hero_card::TUTORIAL_REINFORCEMENT;
  auto w = open_card();
  ASSERT_TRUE(w);
  EXPECT_EQ(tutorial_->steps, 1) << "the show moves the tutorial on";
  tutorial_->request(hero_card::STATE_FIND_REINFORCEMENT_TAB);
  // The tab is cast to a display object so that its address can be compared with the one the
  // tutorial was pointed at.
  auto* tab = dynamic_cast<platform::display_object*>(w->get_card()->get_tab_item(hc::tab_list::TAB_REINFORCEMENT));
  EXPECT_EQ(tutorial_->pointed, tab);
  // The tab's own rectangle: the hole is where the tab takes a touch.
  for (double d : tutorial_->offset) EXPECT_DOUBLE_EQ(d, 0);
  // The tab press switches the page, then moves the tutorial on; the page answers 36.
  dynamic_cast<hc::tab_item*>(tab)->onClick();
  EXPECT_EQ(tutorial_->steps, 2);
  auto* reinforce = w->get_card()->page(hc::reinforcement::TYPE);
  EXPECT_EQ(w->get_card()->current_page(), reinforce);
  tutorial_->request(hc::reinforcement::STATE_FIND_REINFORCEMENT_BTN);
  EXPECT_EQ(tutorial_->pointed, reinforce->btn().get());
  tutorial_->request(hero_card::STATE_FIND_CLOSE_BTN);
  EXPECT_EQ(tutorial_->pointed, w->get_card()->btn_close().get());
  EXPECT_DOUBLE_EQ(tutorial_->offset[0], 0);
  EXPECT_DOUBLE_EQ(tutorial_->offset[2], 0);
  w->on_event_hide();
  // A second hide while the window is already closing must not move the tutorial on again, so the
  // steps go from 2 to 3 and not to 4.
  w->on_event_hide();
  EXPECT_EQ(tutorial_->steps, 3) << "one close, one step";
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(tutorial_->ended, 0);
}

TEST_F(hero_card_test, the_card_shows_its_own_heroine_model_and_answers_touches_and_equips) {
  const int worn = wear_weapon(3);
  auto w = open_card();
  ASSERT_TRUE(w);
  run(500);
  auto model = w->get_card()->model();
  ASSERT_TRUE(model && model->make_data());
  EXPECT_TRUE(model->is_for_ui());
  EXPECT_EQ(model->make_data()->equipment_set_index(), -1) << "the loadout in force";
  // Serves twice: as proof that a PvP card's model keeps its own loadout number, and below as a
  // unit that is not this card's model.
  auto other = hc::card_pvp::create(nullptr, 3);
  EXPECT_EQ(other->model()->make_data()->equipment_set_index(), 3);
  ASSERT_TRUE(model->did_load_model());
  EXPECT_TRUE(model->touchable()) << "touchable once loaded";
  // The animation names are read from the concrete body, which is there only once the model has
  // loaded.
  auto* body = dynamic_cast<obj::unit::model::unit_model_db*>(model->model());
  ASSERT_TRUE(body);
  auto& hub = logic::game::game_manager::getInstance();
  auto& items = eq::equipment_manager::getInstance();
  struct row {
    const char* what;
    std::function<void()> act;
    std::string ani;
  };
  const std::vector<row> rows = {
      {"a pet's unequip", [&] { items.dispatch_equip(3, worn, false, 1, 3); }, "normal"},
      {"a pet's equip", [&] { items.dispatch_equip(3, worn, true, 1, 3); }, "equip"},
      {"another unit touched",
       [&] {
         // Both touch rows send the unit as the same base pointer type, so they differ only in
         // which unit was touched.
         hub.dispatch_event(logic::game::game_enum::EVENT_TOUCH_UNIT,
                            std::static_pointer_cast<obj::unit::unit>(other->model()));
       },
       "normal"},
      {"the model touched",
       [&] {
         hub.dispatch_event(logic::game::game_enum::EVENT_TOUCH_UNIT, std::static_pointer_cast<obj::unit::unit>(model));
       },
       "attack"},
      {"the portrait tapped",
       [&] {
         const auto& p = w->get_card()->portrait();
         // An ASSERT inside the lambda leaves only the lambda, not the test; the row then fails on
         // its animation as well. The texture is set first so that the portrait has an area to
         // tap.
         ASSERT_TRUE(p->set_pic_using_texture(platform::placeholder::make_texture("portrait", 160, 160)));
         // Its corner, away from the model's own touch area.
         const auto b = p->get_bounds(stage_.get());
         tap_at(b.x + 5, b.y + 5);
       },
       "attack"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    (void)body->ani_idle();
    // Each row must start from rest, or an animation left by the row before could pass for this
    // row's answer. For the rows that expect normal, it means the event was ignored.
    ASSERT_EQ(body->current_ani_name(), "normal");
    r.act();
    EXPECT_EQ(body->current_ani_name(), r.ani);
  }
  // The model previews an owned item; a free index is refused.
  EXPECT_TRUE(w->get_card()->set_model_equip(worn));
  EXPECT_FALSE(w->get_card()->set_model_equip(9999));
}

TEST_F(hero_card_test, the_styling_button_opens_the_styling_room) {
  auto w = open_card();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->get_card()->btn_styling());
  // Shows that the popup was absent before the tap, so finding it afterwards is the button's
  // doing.
  ASSERT_EQ(popups().get_popup(popup_enums::POPUP_STYLING_ROOM), nullptr);
  tap(*w->get_card()->btn_styling()->btn());
  run(10);
  EXPECT_NE(popups().get_popup(popup_enums::POPUP_STYLING_ROOM), nullptr);
}

TEST_F(hero_card_test, a_sale_from_the_item_detail_asks_under_the_sale_title_and_sells_on_confirm) {
  // The game's own popup layer and forge in place of the fakes.
  ui::popup::gpu::popup_layer_service::install();
  // Both installs come before the window opens, so the whole sale runs against them.
  contents::equipment::equipment_installer::install_providers();
  const int worn = wear_weapon(2);
  auto w = open_card();
  ASSERT_TRUE(w);
  // The press only brings up the item's detail; the sale starts from the button there.
  w->get_card()->equipments()->item(0)->on_touch();
  run(10);
  ASSERT_TRUE(w->detail() && w->detail()->visible() && w->detail()->btn_sell());
  tap(*w->detail()->btn_sell());
  run(300);
  ASSERT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popups().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm && confirm->txt_title() && confirm->btn_action());
  // The confirmation is a shared popup, so its title is what shows that it was opened for a sale.
  EXPECT_EQ(confirm->txt_title()->text(), text("EQUIPMENT_SELL"));
  EXPECT_EQ(confirm->btn_action()->caption()->text(), text("CONFIRM"));
  EXPECT_TRUE(capture("hero_card_30_sell_confirm.png"));
  tap(*confirm->btn_action()->btn());
  run(300);
  // The weapon was still worn when it was sold, and its inventory index now leads to no item.
  EXPECT_EQ(item(worn), nullptr) << "confirming sells the item";
}

}  // namespace
}  // namespace vesk::hero_screens_test
