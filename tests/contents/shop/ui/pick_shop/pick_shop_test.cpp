// The pick shop home (kind 33), the pick shop (kind 23) and its equipment page: which page
// each opener shows, closing, the tutorial answers, and the equipment offer as cards are
// held.
#include "contents/shop/ui/pick_shop/pick_shop.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_call.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment_card.h"
#include "contents/shop/ui/pick_shop/equipment/list/list.h"
#include "contents/shop/ui/pick_shop/equipment/pick_shop_equipment.h"
#include "contents/shop/ui/pick_shop/obj/pick_list.h"
#include "contents/shop/ui/pick_shop/obj/pick_page.h"
#include "contents/shop/ui/pick_shop/pick_shop_fixture.h"
#include "contents/shop/ui/pick_shop/tab_list.h"
#include "contents/shop/ui/pick_shop_home/gate_abstract.h"
#include "contents/shop/ui/pick_shop_home/pick_shop_home.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/fakes/equipment_fake.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace ps = contents::shop::ui::pick_shop;
namespace home_ui = contents::shop::ui::pick_shop_home;
using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;

// Cards held by type, the draws asked for, and a full inventory on request.
struct cards : contents::equipment::api::null_equipment_inventory_grants,
               contents::equipment::api::null_equipment_card_grants,
               contents::equipment::api::null_equipment_draws {
  std::map<int32_t, int32_t> held;
  std::vector<std::pair<int32_t, int32_t>> choices;
  std::vector<int32_t> free_picks;
  int32_t temp_card_type = -1;
  bool full = false;
  int32_t get_card_count(int32_t in_type) override { return held.count(in_type) ? held[in_type] : 0; }
  // The A cards' grade.
  int32_t get_card_grade(int32_t in_type) override { return in_type == 10 ? 4 : -1; }
  // The brief the equipment draws answer for a help button.
  std::optional<common_lib::popup::popup_call> card_brief_call(int32_t in_index, int32_t in_type,
                                                               int32_t in_grade) override {
    return contents::equipment::logic::equipment_manager::card_brief_call(in_index, in_type, in_grade);
  }
  int32_t temp_pick_card_type() override { return temp_card_type; }
  bool check_inventory_max(bool) override { return full; }
  int32_t pick_free(int32_t in_type, bool) override {
    free_picks.push_back(in_type);
    return 99;
  }
  int32_t pick_choice(int32_t in_type, int32_t in_index) override {
    choices.emplace_back(in_type, in_index);
    return 99;
  }
  std::string str_equipment(int32_t in_type) override {
    static constexpr const char* KEYS[] = {"WEAPON", "SHIELD", "RING"};
    return in_type >= 0 && in_type < 3 ? text(KEYS[in_type]) : std::string();
  }
  std::string str_equipment_card(int32_t in_type) override {
    static constexpr const char* KEYS[] = {"EQUIPMENT_CARD_WEAPON_CHOICE", "EQUIPMENT_CARD_SHIELD_CHOICE",
                                           "EQUIPMENT_CARD_RING_CHOICE"};
    return in_type >= 12 && in_type <= 14 ? text(KEYS[in_type - 12]) : text("EQUIPMENT_CARD");
  }
  static std::string text(const char* in_key) {
    return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }
};

// A tutorial of one type that records what the screens answer.
struct tutorial : logic::services::null_tutorial_service {
  int playing = 0;
  int steps = 0;
  int ends = 0;
  std::vector<const platform::display_object*> pointed;
  bool is_playing(int in_type) override { return playing != 0 && (in_type == 0 || in_type == playing); }
  bool end() override {
    ++ends;
    playing = 0;
    return true;
  }
  bool next_step_if_playing(int in_a, int in_b) override {
    if (!playing || (playing != in_a && playing != in_b)) return false;
    ++steps;
    return true;
  }
  bool next_step_using_obj(const platform::display_object* in_obj, double, double, double, double) override {
    if (!playing || !in_obj) return false;
    pointed.push_back(in_obj);
    return true;
  }
  void ask(int in_state) {
    common_lib::event::event_record record;
    record.data = nlohmann::json{{"type", in_state}, {"additional_info", 0}};
    events().dispatch_event_with("event_change_tuto_state", std::any(record));
  }
};

class pick_shop_test : public pick_shop_fixture<contents::equipment::api::equipment_draws, cards> {
 protected:
  void SetUp() override {
    pick_shop_fixture::SetUp();
    // The draws, the pick cards and the inventory's room all answer from cards.
    test_support::install_equipment_fake(provider_);
    logic::services::registry::install<logic::services::tutorial_service>(tutorial_);
  }
  cards* cards_ = provider_.get();
  std::shared_ptr<tutorial> tutorial_ = std::make_shared<tutorial>();
};

TEST_F(pick_shop_test, home_gate_opens_the_pick_shop_once_and_the_shop_closes_the_home_when_shown) {
  auto home = open_kind<home_ui::pick_shop_home>(popup_enums::POPUP_PICK_SHOP_HOME);
  EXPECT_NE(home->txt_desc()->text().find("15회"), std::string::npos) << home->txt_desc()->text();
  EXPECT_TRUE(capture("pick_shop_home.png"));
  // Equipment then pet, quickly: one pick shop, on the equipment page.
  tap(*home->equipment_gate()->btn());
  tap(*home->pet_gate()->btn());
  run(100);
  auto shop =
      std::dynamic_pointer_cast<ps::pick_shop>(popup_manager::getInstance().get_popup(popup_enums::POPUP_PICK_SHOP));
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->temp_tab(), 0);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_PICK_SHOP_HOME))
      << "the home stays until the pick shop has appeared";
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_PICK_SHOP_HOME));
  ASSERT_TRUE(shop->current_page());
  EXPECT_EQ(shop->current_page()->type(), ps::tab_list::TAB_EQUIPMENT);
}

TEST_F(pick_shop_test, each_argument_shows_its_page_and_the_close_button_hides_once) {
  struct row {
    std::any arg;
    int page;
    const char* png;
  };
  const row rows[] = {
      {std::any(), 0, nullptr}, {std::any(int{0}), 0, "pick_shop_tab0_equipment.png"}, {std::any(int{7}), -1, nullptr}};
  for (const auto& r : rows) {
    auto shop = open_shop(r.arg);
    const int shown = shop->current_page() ? shop->current_page()->type() : -1;
    EXPECT_EQ(shown, r.page);
    if (r.page >= 0) {
      EXPECT_EQ(shop->tabs()->select_type(), r.page);
    }
    if (r.png) {
      EXPECT_TRUE(capture(r.png));
    }
    tap(*shop->btn_close()->btn());
    tap(*shop->btn_close()->btn());
    run(700);
    EXPECT_TRUE(gone(shop));
  }
}

TEST_F(pick_shop_test, tutorials_are_pointed_at_the_gates_the_close_button_and_the_weapon_card) {
  // Pet take: the home points at the pet gate as it shows.
  tutorial_->playing = 4;
  auto home = open_kind<home_ui::pick_shop_home>(popup_enums::POPUP_PICK_SHOP_HOME);
  ASSERT_EQ(tutorial_->pointed.size(), 1u);
  EXPECT_EQ(tutorial_->pointed[0], home->pet_gate()->btn().get()) << "the gate, as a touch reaches it";
  popup_manager::getInstance().hide_all();
  run(700);

  // Equipment: the home waits for state 48, the pick shop answers 34, the page 45.
  tutorial_->pointed.clear();
  tutorial_->playing = 13;
  tutorial_->steps = 0;
  cards_->held = {{3, 2}};
  home = open_kind<home_ui::pick_shop_home>(popup_enums::POPUP_PICK_SHOP_HOME);
  EXPECT_EQ(tutorial_->steps, 1);
  EXPECT_TRUE(tutorial_->pointed.empty());
  tutorial_->ask(home_ui::pick_shop_home::STATE_FIND_GATE_EQUIPMENT);
  ASSERT_EQ(tutorial_->pointed.size(), 1u);
  EXPECT_EQ(tutorial_->pointed[0], home->equipment_gate()->btn().get());
  tap(*home->equipment_gate()->btn());
  run(800);
  EXPECT_EQ(tutorial_->steps, 3) << "the gate tap and the pick shop's show";
  auto shop =
      std::dynamic_pointer_cast<ps::pick_shop>(popup_manager::getInstance().get_popup(popup_enums::POPUP_PICK_SHOP));
  ASSERT_TRUE(shop);
  auto page = std::dynamic_pointer_cast<ps::obj::pick_page>(shop->current_page());
  ASSERT_TRUE(page);
  EXPECT_EQ(types(*page), (std::vector<int32_t>{3, 0, 1, 2}));
  tutorial_->ask(ps::equipment::pick_shop_equipment::STATE_FIND_BUY_BTN);
  ASSERT_EQ(tutorial_->pointed.size(), 2u);
  EXPECT_EQ(tutorial_->pointed[1], page->list()->get_item_using_type(3)->btn_buy());
  tutorial_->ask(ps::pick_shop::STATE_FIND_PICK_SHOP_CLOSE_BTN);
  ASSERT_EQ(tutorial_->pointed.size(), 3u);
  EXPECT_EQ(tutorial_->pointed[2], shop->btn_close()->btn().get());
  EXPECT_EQ(tutorial_->ends, 0);

  // Without the weapon premium card the page cannot answer: the tutorial ends.
  cards_->held.clear();
  page->refresh();
  tutorial_->ask(ps::equipment::pick_shop_equipment::STATE_FIND_BUY_BTN);
  EXPECT_EQ(tutorial_->ends, 1);
}

TEST_F(pick_shop_test, equipment_page_offers_held_cards_in_order_then_the_premium_draws) {
  for (int32_t t = 3; t <= 14; ++t) cards_->held[t] = 1;
  auto shop = open_shop(std::any(int{0}));
  auto page = std::dynamic_pointer_cast<ps::obj::pick_page>(shop->current_page());
  ASSERT_TRUE(page);
  EXPECT_EQ(types(*page), (std::vector<int32_t>{12, 13, 14, 9, 10, 11, 6, 7, 8, 3, 4, 5, 0, 1, 2}));
  EXPECT_TRUE(capture("pick_shop_equipment_all_cards.png"));
  // The help line names both ways to draw: the premium rows cost star stones, not cards.
  EXPECT_NE(page->txt_desc()->text().find("스타스톤"), std::string::npos) << page->txt_desc()->text();
  for (const auto& r : page->list()->rows()) EXPECT_EQ(r.goods_type, r.type <= 2 ? 13 : -1) << r.type;

  // A draw's "refresh_pick" rebuilds the list: the spent kind is gone.
  cards_->held = {{9, 1}};
  ::vesk::contents::equipment::api::screens().events().dispatch_event_with("refresh_pick", std::any(int{0}));
  EXPECT_EQ(types(*page), (std::vector<int32_t>{9, 0, 1, 2}));
}

TEST_F(pick_shop_test, card_choice_panel_draws_the_chosen_item_only_for_its_own_card_type) {
  cards_->held = {{12, 1}};
  auto shop = open_shop(std::any(int{0}));
  auto page = std::dynamic_pointer_cast<ps::obj::pick_page>(shop->current_page());
  ASSERT_TRUE(page);
  auto row = page->list()->get_item_using_type(12);
  ASSERT_TRUE(row);
  auto panel =
      std::dynamic_pointer_cast<ps::equipment::list::contents::contents_pick_equipment_card_choice>(row->contents());
  ASSERT_TRUE(panel);
  // Answers come as the choice popup sends them: the hub's record.
  auto& hub = logic::game::game_manager::getInstance();
  // Another card type's choice popup: ignored.
  cards_->temp_card_type = 13;
  hub.dispatch_event(logic::game::game_enum::EVENT_EQUIPMENT_CHOICE, std::any(int{5}));
  cards_->temp_card_type = 12;
  hub.dispatch_event(logic::game::game_enum::EVENT_EQUIPMENT_CHOICE, std::any(int{-1}));
  run(1500);
  EXPECT_TRUE(cards_->choices.empty());
  // Index 0 is an item: the window plays, then the draw runs.
  hub.dispatch_event(logic::game::game_enum::EVENT_EQUIPMENT_CHOICE, std::any(int{0}));
  EXPECT_TRUE(panel->is_pick_ani_ing());
  EXPECT_TRUE(cards_->choices.empty());
  run(1100);
  ASSERT_EQ(cards_->choices.size(), 1u);
  EXPECT_EQ(cards_->choices[0], std::make_pair(12, 0));
  EXPECT_FALSE(panel->is_pick_ani_ing());

  // A full inventory opens no choice popup.
  cards_->full = true;
  panel->onClickBuy();
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_EQUIPMENT_CHOICE));
}

// Each help button opens the brief of its own panel's offer through the pick shop's join, with
// what the equipment draws give for that panel: the shield's premium draw and the A card's at
// its grade, not the first panel's that the join answers as its button. A panel placed outside
// any window opens nothing.
TEST_F(pick_shop_test, a_panels_help_opens_the_brief_of_its_offer_through_the_shops_join) {
  cards_->held = {{10, 1}};
  auto shop = open_shop(std::any(int{0}));
  auto page = std::dynamic_pointer_cast<ps::obj::pick_page>(shop->current_page());
  ASSERT_TRUE(page);
  ASSERT_EQ(types(*page), (std::vector<int32_t>{10, 0, 1, 2}));
  auto& popups = popup_manager::getInstance();
  struct row {
    int32_t type;
    nlohmann::json arg;
  };
  const row rows[] = {{1, {{"equipment_index", -1}, {"equipment_type", 1}, {"grade_type", 1}}},
                      {10, {{"equipment_index", -1}, {"equipment_type", 1}, {"grade_type", 4}}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.type);
    auto item = page->list()->get_item_using_type(r.type);
    auto panel = item ? std::dynamic_pointer_cast<ps::obj::pick_panel>(item->contents()) : nullptr;
    ASSERT_TRUE(panel && panel->btn_help());
    tap(*panel->btn_help());
    run(700);
    EXPECT_TRUE(popups.is_show(popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW));
    const auto arg = joined_arg(*shop, "equipment_help");
    ASSERT_TRUE(std::any_cast<nlohmann::json>(&arg));
    EXPECT_EQ(std::any_cast<nlohmann::json>(arg), r.arg);
    popups.hide(popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW);
    run(700);
  }

  auto loose =
      ps::obj::make_panel<ps::equipment::list::contents::contents_pick_equipment>(nullptr, shop->atlas(), 1, 1);
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, loose);
  run(0);
  ASSERT_TRUE(loose->btn_help());
  tap(*loose->btn_help());
  run(700);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW)) << "no window joins a loose panel";
  loose->dispose();
}

// The choice card's checks are the step of the pick shop's choice join: with a card held and
// room in the inventory its tap opens the choice of its card type; a full inventory or no card
// held refuses, whether the tap or the join itself runs it.
TEST_F(pick_shop_test, the_choice_cards_checks_are_the_step_of_the_shops_choice_join) {
  cards_->held = {{12, 1}};
  auto shop = open_shop(std::any(int{0}));
  auto page = std::dynamic_pointer_cast<ps::obj::pick_page>(shop->current_page());
  ASSERT_TRUE(page);
  auto row = page->list()->get_item_using_type(12);
  ASSERT_TRUE(row && row->btn_buy());
  auto& popups = popup_manager::getInstance();
  tap(*row->btn_buy());
  run(700);
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_EQUIPMENT_CHOICE));
  const auto arg = joined_arg(*shop, "equipment_choice");
  ASSERT_TRUE(std::any_cast<int>(&arg));
  EXPECT_EQ(std::any_cast<int>(arg), 12);
  popups.hide(popup_enums::POPUP_EQUIPMENT_CHOICE);
  run(700);
  struct refusal {
    const char* name;
    bool full;
    int32_t held;
  };
  for (const auto& r : {refusal{"inventory full", true, 1}, refusal{"no card held", false, 0}}) {
    SCOPED_TRACE(r.name);
    cards_->full = r.full;
    cards_->held[12] = r.held;
    tap(*row->btn_buy());
    run(700);
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_EQUIPMENT_CHOICE));
    EXPECT_TRUE(shop->open_joined("equipment_choice"));
    run(700);
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_EQUIPMENT_CHOICE)) << "the join's step refuses";
  }
}

// A paid draw the player cannot pay says so first: the star-stone shortage opens, and the
// draw's question never does.
TEST_F(pick_shop_test, a_paid_draw_without_the_stones_says_the_shortage_before_any_question) {
  ASSERT_LT(logic::user::user_data::getInstance().star_stone(), 200);
  auto shop = open_shop(std::any(int{0}));
  auto page = std::dynamic_pointer_cast<ps::obj::pick_page>(shop->current_page());
  ASSERT_TRUE(page);
  auto row = page->list()->get_item_using_type(0);
  ASSERT_TRUE(row && row->btn_buy());
  tap(*row->btn_buy());
  run(700);
  auto& popups = popup_manager::getInstance();
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_COMMON_CONFIRM)) << "no question before the shortage";
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_COMMON)) << "the shortage popup";
}

}  // namespace
}  // namespace vesk::popups_test
