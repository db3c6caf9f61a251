// The pet card popup: the dungeon it stands for, the arrows over the show type's list,
// the stat panel beside the card and its refills, the closing rules and the pointing
// requests of the reinforcement tutorial.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/api/ring_pet_screens.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/pet/contents/card/card.h"
#include "contents/pet/contents/card/equipment/equipment_group.h"
#include "contents/pet/contents/card/equipment/equipment_item.h"
#include "contents/pet/contents/card/equipment/ring_pet_item.h"
#include "contents/pet/contents/growth/growth.h"
#include "contents/pet/contents/growth/reinforcement/reinforcement.h"
#include "contents/pet/contents/growth/tab/tab_list.h"
#include "contents/pet/contents/stat.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_rebirth_stone_restore/pet_rebirth_stone_restore.h"
#include "logic/game/game_enum.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "ui/common/card/btn_stat.h"
#include "ui/common/page_arrow.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace svc = vesk::logic::services;
using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::pet_card::pet_card;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::pet::logic::info::pet_info_manager;
using vesk::obj::pet::logic::party_info::pet_party_info_manager;
using vesk::ui::popup::gpu::popup_manager;

// Records where the tutorial was told to point, and whether it was ended.
struct card_tutorial : svc::null_tutorial_service {
  const vesk::platform::display_object* target = nullptr;
  std::vector<double> offsets;
  bool accept = true;
  int ends = 0;
  bool next_step_using_obj(const vesk::platform::display_object* in_obj, double in_x, double in_y, double in_w,
                           double in_h) override {
    target = in_obj;
    offsets = {in_x, in_y, in_w, in_h};
    return accept;
  }
  bool end() override {
    ++ends;
    return true;
  }
  void request(int in_type) {
    (void)events().dispatch_event(vesk::platform::common_event(
        "event_change_tuto_state",
        vesk::common_lib::event::event_record{nlohmann::json{{"type", in_type}, {"additional_info", nullptr}}}));
  }
};

class pet_card_popup : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    (void)pet_party_info_manager::getInstance().reset();
  }
  static void own(int in_pet, int in_star, int in_lv = 1) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    ASSERT_NE(pet, nullptr);
    pet->set_star(in_star);
    pet->set_level(in_lv);
  }
  static bool shows_text(const vesk::platform::display_object_container& in_node, const std::string& in_text) {
    for (const auto& child : in_node.children()) {
      if (!child->visible()) continue;
      if (auto txt = std::dynamic_pointer_cast<vesk::platform::text_field>(child); txt && txt->text() == in_text)
        return true;
      if (auto box = std::dynamic_pointer_cast<vesk::platform::display_object_container>(child);
          box && shows_text(*box, in_text))
        return true;
    }
    return false;
  }
  std::shared_ptr<pet_card> open(int in_pet, int in_dungeon, int in_party, int in_show_type) {
    return open_kind<pet_card>(popup_enums::POPUP_PET_CARD, nlohmann::json{{"pet_index", in_pet},
                                                                           {"dungeon_index", in_dungeon},
                                                                           {"party_index", in_party},
                                                                           {"show_type", in_show_type}});
  }
};

TEST_F(pet_card_popup, stages_that_are_not_challenge_dungeons_stand_for_the_normal_parties) {
  own(0, 3);
  for (const auto& [given, kept] :
       std::vector<std::pair<int, int>>{{1, 20}, {-1, 20}, {21, 20}, {20, 20}, {34, 34}, {28, 28}}) {
    auto w = open(0, given, 0, 0);
    ASSERT_FALSE(gone(w));
    EXPECT_EQ(w->dungeon_index(), kept) << given;
    EXPECT_EQ(w->card()->dungeon_index(), kept) << given;
    popup_manager::getInstance().hide(popup_enums::POPUP_PET_CARD);
    run(700);
  }
}

TEST_F(pet_card_popup, party_show_type_walks_the_current_party_and_arrows_wrap) {
  own(2, 1);
  own(7, 2);
  own(9, 3);
  auto& parties = pet_party_info_manager::getInstance();
  ASSERT_TRUE(parties.party_set(0, 4, 7));
  ASSERT_TRUE(parties.party_set(0, 1, 2));
  ASSERT_TRUE(parties.party_set(1, 0, 9));
  auto w = open(7, 20, 1, 3);
  EXPECT_EQ(w->show_list().list(), (std::vector<int32_t>{2, 7})) << "the current party, not the one shown";
  ASSERT_TRUE(w->arrows()->visible());
  EXPECT_EQ(w->arrows()->cur_page(), 1);
  w->on_arrow(0);
  EXPECT_EQ(w->pet_index(), 2);
  EXPECT_EQ(w->card()->pet_index(), 2);
  popup_manager::getInstance().hide(popup_enums::POPUP_PET_CARD);
  run(700);
  auto outside = open(9, 20, 1, 3);
  EXPECT_FALSE(outside->arrows()->visible()) << "pet 9 is not in the current party";
}

// The real ring pet panel beside the card of a party walked with arrows: the group, wider
// by the panel, still leaves the left arrow on the screen, and the panel is titled for
// ring pets with the pet's name in brackets.
TEST_F(pet_card_popup, ring_pet_panel_leaves_the_left_arrow_on_the_screen) {
  namespace rp = vesk::contents::equipment::logic::ring_pet::data;
  ASSERT_TRUE(rp::ability_detail_local_data::getInstance().load_data());
  ASSERT_TRUE(rp::ability_local_data::getInstance().load_data());
  ASSERT_TRUE(rp::local_data::getInstance().load_data());
  own(17, 3);
  own(2, 1);
  auto& parties = pet_party_info_manager::getInstance();
  ASSERT_TRUE(parties.party_set(0, 0, 17));
  ASSERT_TRUE(parties.party_set(0, 1, 2));
  auto w = open(17, 20, 0, 3);
  ASSERT_TRUE(w->arrows()->visible());
  (void)w->card()->dispatch_event_with("ring_pet_overview_click");
  run(0);
  ASSERT_NE(w->ring_pet_overview(), nullptr);
  ASSERT_TRUE(w->ring_pet_overview()->visible());
  const auto arrows = w->arrows()->get_bounds(nullptr);
  EXPECT_GE(arrows.x, 0) << "the left arrow";
  EXPECT_LE(arrows.x + arrows.width, 1360) << "the right arrow";
  const auto panel = w->ring_pet_overview()->get_bounds(nullptr);
  EXPECT_LE(panel.x + panel.width, 1360) << "the ring pet panel";
  EXPECT_TRUE(shows_text(*stage_, "링펫"));
  EXPECT_TRUE(shows_text(*stage_, "유니크 링펫 (" + pet_manager::getInstance().get_name(17) + ")"));
  EXPECT_TRUE(capture("pet_card_ring_pet_overview_arrows.png"));
}

// Pets 2 and 7 have a ring pet of their own, other pets none.
struct overview_ring_pets : vesk::contents::equipment::api::null_ring_pet_screens {
  int made = 0;
  std::vector<int32_t> filled;
  std::shared_ptr<vesk::platform::display_object_container> make_detail_not_have(
      const std::shared_ptr<vesk::platform::texture_atlas>&) override {
    ++made;
    return vesk::platform::make_node<vesk::platform::display_object_container>();
  }
  bool set_detail_not_have_info(vesk::platform::display_object_container&, int32_t in_pet) override {
    filled.push_back(in_pet);
    return in_pet == 2 || in_pet == 7;
  }
};

// The ring pet button builds the panel once beside the card for the shown pet and
// toggles it; the arrows refill it and hide it for a pet without a ring pet; the stat
// panel and the ring pet panel never show together.
TEST_F(pet_card_popup, ring_pet_panel_toggles_follows_the_arrows_and_gives_way_to_the_stat_panel) {
  auto fake = std::make_shared<overview_ring_pets>();
  vesk::logic::services::registry::install<vesk::contents::equipment::api::ring_pet_screens>(fake);
  own(2, 1);
  own(7, 2);
  own(9, 3);
  auto& parties = pet_party_info_manager::getInstance();
  ASSERT_TRUE(parties.party_set(0, 0, 2));
  ASSERT_TRUE(parties.party_set(0, 1, 7));
  ASSERT_TRUE(parties.party_set(0, 2, 9));
  auto w = open(2, 20, 0, 3);
  const auto click = [&] { (void)w->card()->dispatch_event_with("ring_pet_overview_click"); };
  EXPECT_EQ(w->ring_pet_overview(), nullptr);
  click();
  ASSERT_NE(w->ring_pet_overview(), nullptr);
  const auto& panel = *w->ring_pet_overview();
  EXPECT_TRUE(panel.visible());
  EXPECT_GE(panel.x(), w->card()->card_width()) << "beside the card";
  EXPECT_EQ(fake->filled, (std::vector<int32_t>{2}));
  ASSERT_EQ(w->show_list().list(), (std::vector<int32_t>{2, 7, 9}));
  w->on_arrow(1);  // pet 7
  EXPECT_TRUE(panel.visible());
  w->on_arrow(2);  // pet 9: no ring pet of its own
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(fake->filled, (std::vector<int32_t>{2, 7, 9}));
  w->on_arrow(0);  // pet 2: a hidden panel stays hidden
  EXPECT_FALSE(panel.visible());
  click();
  EXPECT_TRUE(panel.visible());
  click();
  EXPECT_FALSE(panel.visible());
  click();
  (void)w->card()->dispatch_event_with("stat_click");
  EXPECT_FALSE(panel.visible());
  ASSERT_TRUE(w->stat_panel());
  EXPECT_TRUE(w->stat_panel()->visible());
  click();
  EXPECT_TRUE(panel.visible());
  EXPECT_FALSE(w->stat_panel()->visible());
  EXPECT_EQ(fake->made, 1);
}

// An owned pet's empty slots open the growth panel's store of what they take, from which
// the player equips one: the ring slot the rings, the ring pet slot the ring pets.
TEST_F(pet_card_popup, an_empty_slot_opens_the_store_of_what_it_takes) {
  own(0, 3);
  auto w = open(0, 20, 0, 0);
  // It opens below the currency bar's band, its title and close button in the clear.
  EXPECT_GE(w->group()->y(), vesk::logic::game::game_enum::STAT_HEIGHT);
  EXPECT_GE(w->card()->btn_close()->get_bounds(stage_.get()).y, vesk::logic::game::game_enum::STAT_HEIGHT);
  const auto& slots = w->card()->slots();
  ASSERT_TRUE(slots && slots->ring()->inventory_index() == -1 && slots->ring_pet()->inventory_index() == -1);
  const auto& tabs = w->card()->growth_panel()->tab_list();
  ASSERT_TRUE(tabs);
  EXPECT_EQ(tabs->select_type(), 0);
  tap(*slots->ring());
  run(100);
  EXPECT_EQ(tabs->select_type(), vesk::contents::pet::contents::growth::tab::tab_list::TAB_RING);
  tap(*slots->ring_pet());
  run(100);
  EXPECT_EQ(tabs->select_type(), vesk::contents::pet::contents::growth::tab::tab_list::TAB_RING_PET);
  EXPECT_TRUE(capture("pet_card_empty_ring_pet_slot.png"));
  for (const auto& o : vesk::test::layout_overlaps(vesk::test::layout_boxes(*w->card(), nullptr))) ADD_FAILURE() << o;
}

// With the ring pet screens' own panel: pet 17 has a ring pet of its own.
TEST_F(pet_card_popup, the_ring_pet_screens_panel_shows_beside_the_card) {
  ASSERT_TRUE(vesk::contents::equipment::logic::ring_pet::data::local_data::getInstance().load_data());
  own(17, 1);
  auto w = open(17, 20, 0, 0);
  (void)w->card()->dispatch_event_with("ring_pet_overview_click");
  ASSERT_NE(w->ring_pet_overview(), nullptr);
  EXPECT_TRUE(w->ring_pet_overview()->visible());
  EXPECT_TRUE(capture("pet_card_ring_pet_overview.png"));
}

TEST_F(pet_card_popup, stat_panel_toggles_follows_the_arrows_and_refills_on_equip_events) {
  own(2, 1, 10);
  own(7, 2, 30);
  auto w = open(2, 20, 0, 1);
  ASSERT_FALSE(gone(w));
  tap(*w->card()->btn_stat()->btn());
  ASSERT_TRUE(w->stat_panel());
  EXPECT_TRUE(w->stat_panel()->visible());
  EXPECT_EQ(w->stat_panel()->txt_level()->text(), "Lv.10 / +0");
  EXPECT_GT(w->group_width(), w->card()->card_width());
  EXPECT_TRUE(capture("pet_card_popup.png"));
  w->on_arrow(1);
  EXPECT_TRUE(w->stat_panel()->visible());
  EXPECT_EQ(w->stat_panel()->txt_level()->text(), "Lv.30 / +0");
  pet_info_manager::getInstance().get_item(7)->set_level(31);
  (void)vesk::common_lib::event::send_to(vesk::contents::equipment::api::screens().events(),
                                         vesk::contents::equipment::api::EQUIP, {});
  EXPECT_EQ(w->stat_panel()->txt_level()->text(), "Lv.31 / +0") << "an equip refills the stat panel";
  tap(*w->card()->btn_stat()->btn());
  EXPECT_FALSE(w->stat_panel()->visible());
}

TEST_F(pet_card_popup, only_the_close_button_or_back_key_closes_it) {
  own(0, 3);
  auto w = open(0, 20, 0, 0);
  tap_at(5, 5);
  run(700);
  EXPECT_FALSE(gone(w)) << "a tap on the dark background leaves it open";
  tap(*w->card()->btn_close());
  run(700);
  EXPECT_TRUE(gone(w));
  show_kind(popup_enums::POPUP_PET_CARD,
            nlohmann::json{{"pet_index", 999}, {"dungeon_index", 20}, {"party_index", 0}, {"show_type", 0}});
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_PET_CARD)) << "no such pet: closed at once";
}

TEST_F(pet_card_popup, tutorial_requests_point_at_the_close_button_and_the_reinforcement_tab) {
  auto tutorial = std::make_shared<card_tutorial>();
  svc::registry::install<svc::tutorial_service>(tutorial);
  own(0, 3);
  auto w = open(0, 20, 0, 0);
  tutorial->request(30);
  EXPECT_EQ(tutorial->target, w->card()->btn_close().get());
  EXPECT_EQ(tutorial->offsets, (std::vector<double>{10, 10, -10, -10}));
  tutorial->request(35);
  ASSERT_NE(tutorial->target, nullptr);
  EXPECT_EQ(tutorial->offsets, (std::vector<double>{0, 0, 0, 0})) << "the tab's own rectangle";
  tutorial->target = nullptr;
  tutorial->request(31);
  EXPECT_EQ(tutorial->target, nullptr) << "other requests are ignored";
  tutorial->accept = false;
  tutorial->request(30);
  EXPECT_EQ(tutorial->ends, 1) << "a refused answer ends the tutorial";
}

}  // namespace

namespace {

// The reinforcement tab of the card's growth panel has a captioned restore control and its
// help: the restore asks the restore question of the pet shown; with no level bought it is
// dimmed and the question does not open (the empty notice answers instead), while the help
// still opens the window, informing only, with a value of 0. Both open through the card's
// joins (the page's own test: in no window they open nothing).
TEST_F(pet_card_popup, the_reinforcement_tab_has_a_restore_control_that_asks_and_a_help_that_informs) {
  own(0, 5);
  pet_info_manager::getInstance().get_item(0)->set_reinforcement_lv(10);
  auto w = open(0, 20, 0, 0);
  auto* growth = w->card()->growth_panel().get();
  ASSERT_NE(growth, nullptr);
  auto* tab = dynamic_cast<vesk::platform::display_object*>(growth->get_tab_item(1));
  ASSERT_NE(tab, nullptr);
  tap(*tab);
  run(700);
  auto* page =
      dynamic_cast<vesk::contents::pet::contents::growth::reinforcement::reinforcement*>(growth->current_part());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->btn_restore());
  EXPECT_EQ(page->btn_restore()->text(), "환생석 복구");
  int buttons = 0;
  for (const auto& b : vesk::test::layout_boxes(*page, page))
    if (!b.is_text) ++buttons;
  EXPECT_EQ(buttons, 3) << "the reinforcement button, the restore and its help";
  ASSERT_TRUE(page->btn_help());
  EXPECT_TRUE(page->btn_help()->visible());
  // A step of reinforcement gains what a level gains: the page says what sets it apart.
  ASSERT_TRUE(page->txt_desc());
  EXPECT_NE(page->txt_desc()->text().find("환생해도"), std::string::npos) << page->txt_desc()->text();
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*page, page)), std::vector<std::string>{});
  EXPECT_FLOAT_EQ(page->btn_restore()->alpha(), 1.F);
  EXPECT_TRUE(capture("pet_card_reinforcement_restore_buttons.png"));
  using restore_t = vesk::contents::pet::pet_rebirth_stone_restore::pet_rebirth_stone_restore;
  tap(*page->btn_restore()->btn());
  run(700);
  auto restore = std::dynamic_pointer_cast<restore_t>(registered(popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE));
  ASSERT_TRUE(restore && !gone(restore));
  EXPECT_TRUE(restore->btn_no()->visible()) << "the question, not the help";
  EXPECT_EQ(restore->pet_index(), 0) << "of the pet the page shows";
  EXPECT_FALSE(restore->is_help());
  EXPECT_EQ(restore->txt_value()->text(), "환생 포인트 19,503");
  popup_manager::getInstance().hide(popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE);
  run(700);

  pet_info_manager::getInstance().get_item(0)->set_reinforcement_lv(0);
  ASSERT_TRUE(page->refresh());
  EXPECT_FLOAT_EQ(page->btn_restore()->alpha(), 0.5F) << "nothing to give back";
  tap(*page->btn_restore()->btn());
  run(700);
  restore = std::dynamic_pointer_cast<restore_t>(registered(popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE));
  EXPECT_TRUE(!restore || gone(restore)) << "no question offering 0 points";

  tap(*page->btn_help());
  run(700);
  restore = std::dynamic_pointer_cast<restore_t>(registered(popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE));
  ASSERT_TRUE(restore && !gone(restore)) << "the help opens even with nothing to give back";
  EXPECT_FALSE(restore->btn_no()->visible()) << "the help informs, it asks nothing";
  EXPECT_EQ(restore->pet_index(), 0);
  EXPECT_TRUE(restore->is_help());
  EXPECT_EQ(restore->txt_value()->text(), "환생 포인트 0");
}

}  // namespace
