// The ring-pet page of the pick shop: the rows by choice cards held, the rebuild after a
// draw (rows reused, scroll kept), the paid draw behind its confirmation and price, and
// the choice draw behind the choice popup's answer.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "contents/equipment/api/ring_pet_screens.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/ring_pet/choice/ring_pet_card_choice.h"
#include "contents/shop/ui/pick_shop/obj/pick_list.h"
#include "contents/shop/ui/pick_shop/obj/pick_page.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "contents/shop/ui/pick_shop/pick_shop_fixture.h"
#include "contents/shop/ui/pick_shop/ring_pet/list/contents/contents_abstract.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/layout_check.h"
#include "ui/common/list_obj.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace ps = contents::shop::ui::pick_shop;
namespace rp_contents = ps::ring_pet::list::contents;
using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;

// Choice cards held by type, the draws asked for, and a full inventory on request.
struct ring_pet_cards : contents::equipment::api::null_ring_pet_grants {
  std::map<int32_t, int32_t> held;
  std::vector<int32_t> picks;
  std::vector<std::pair<int32_t, int32_t>> choices;
  int32_t temp_card_type = -1;
  bool full = false;
  int32_t get_card_count(int32_t in_type) override { return held.count(in_type) ? held[in_type] : 0; }
  int32_t temp_pick_card_type() override { return temp_card_type; }
  bool check_inventory_max(bool) override { return full; }
  int32_t pick(int32_t in_composition_type) override {
    picks.push_back(in_composition_type);
    return 99;
  }
  int32_t pick_choice(int32_t in_card_type, int32_t in_index) override {
    choices.emplace_back(in_card_type, in_index);
    return 99;
  }
  std::string str_name(int32_t) override { return text("RING_PET_PICK"); }
  // The brief the ring pets answer for a help button.
  std::optional<common_lib::popup::popup_call> card_brief_call(int32_t in_index, int32_t in_composition) override {
    return contents::equipment::logic::ring_pet::ring_pet_manager::card_brief_call(in_index, in_composition);
  }
  std::string str_card_name(int32_t) override { return text("RING_PET_PICK_CHOICE"); }
  static std::string text(const char* in_key) {
    return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }
};

class pick_shop_ring_pet_test : public pick_shop_fixture<contents::equipment::api::ring_pet_grants, ring_pet_cards> {
 protected:
  std::shared_ptr<ps::obj::pick_page> open_ring_pet_page() { return open_page(2); }
  static void pick_sent() { contents::equipment::api::ring_pet_panels().events().dispatch_event_with("pick"); }
  void confirm() {
    run(700);
    auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(box && box->btn_action());
    tap(*box->btn_action()->btn());
    run(0);
  }
  ring_pet_cards* ring_pets_ = provider_.get();
};

// The second pool's help opens the brief over that pool through the pick shop's join (not the
// first pool's, whose panel the join answers as its button); a choice card's tap opens the
// choice of its card type while the ring pets have room and a card is held, the join's step
// refusing otherwise, from the tap or the join itself.
TEST_F(pick_shop_ring_pet_test, help_and_choice_open_through_the_shops_joins_for_the_panel_tapped) {
  ring_pets_->held = {{0, 1}};
  auto page = open_ring_pet_page();
  ASSERT_TRUE(page);
  ASSERT_EQ(types(*page), (std::vector<int32_t>{1, 0, 2, 4, 6, 8, 10}));
  auto& popups = popup_manager::getInstance();
  auto pool =
      std::dynamic_pointer_cast<rp_contents::contents_abstract>(page->list()->get_item_using_type(2)->contents());
  ASSERT_TRUE(pool && pool->btn_help());
  tap(*pool->btn_help());
  run(700);
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_RING_PET_BRIEF_WITH_ARROW));
  const auto brief = joined_arg(*shop_, "ring_pet_help");
  ASSERT_TRUE(std::any_cast<nlohmann::json>(&brief));
  EXPECT_EQ(std::any_cast<nlohmann::json>(brief), (nlohmann::json{{"ring_pet_index", -1}, {"composition_type", 1}}));
  popups.hide(popup_enums::POPUP_RING_PET_BRIEF_WITH_ARROW);
  run(700);

  auto choice = page->list()->get_item_using_type(1);
  ASSERT_TRUE(choice && choice->btn_buy());
  tap(*choice->btn_buy());
  run(700);
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_RING_PET_CHOICE));
  const auto card = joined_arg(*shop_, "ring_pet_choice");
  ASSERT_TRUE(std::any_cast<int>(&card));
  EXPECT_EQ(std::any_cast<int>(card), 0);
  popups.hide(popup_enums::POPUP_RING_PET_CHOICE);
  run(700);
  struct refusal {
    const char* name;
    bool full;
    int32_t held;
  };
  for (const auto& r : {refusal{"ring pets full", true, 1}, refusal{"no card held", false, 0}}) {
    SCOPED_TRACE(r.name);
    ring_pets_->full = r.full;
    ring_pets_->held[0] = r.held;
    tap(*choice->btn_buy());
    run(700);
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_RING_PET_CHOICE));
    EXPECT_TRUE(shop_->open_joined("ring_pet_choice"));
    run(700);
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_RING_PET_CHOICE)) << "the join's step refuses";
  }
}

TEST_F(pick_shop_ring_pet_test, rows_follow_the_choice_cards_held_and_rebuild_on_pick) {
  auto page = open_ring_pet_page();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->type(), 2);
  EXPECT_EQ(types(*page), (std::vector<int32_t>{0, 2, 4, 6, 8, 10})) << "no cards: the six paid draws";
  for (const auto& r : page->list()->rows()) EXPECT_EQ(r.goods_type, 43) << r.type;
  EXPECT_TRUE(capture("pick_shop_tab2_ring_pet.png"));

  // Cards that arrive without a draw show only at the next rebuild.
  ring_pets_->held = {{3, 2}, {0, 1}};
  EXPECT_EQ(types(*page), (std::vector<int32_t>{0, 2, 4, 6, 8, 10}));
  pick_sent();
  EXPECT_EQ(types(*page), (std::vector<int32_t>{1, 7, 0, 2, 4, 6, 8, 10}));
  for (const auto& r : page->list()->rows()) EXPECT_EQ(r.goods_type, r.type % 2 == 0 ? 43 : -1) << r.type;
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*page, nullptr)), std::vector<std::string>{});
  EXPECT_TRUE(capture("pick_shop_tab2_ring_pet_cards.png"));

  // A rebuild in which nothing changed keeps every row's panel.
  auto choice = page->list()->get_item_using_type(7)->contents();
  auto paid = page->list()->get_item_using_type(10)->contents();
  pick_sent();
  EXPECT_EQ(page->list()->get_item_using_type(7)->contents(), choice);
  EXPECT_EQ(page->list()->get_item_using_type(10)->contents(), paid);

  // Dragged far beyond the end, a rebuild pulls the list back to its end; with the last
  // card of type 3 spent, the shorter list's end is one row further right.
  auto list = page->list();
  for (int i = 0; i < 40; ++i) (void)list->move(-100, 0);
  pick_sent();
  const double long_end = list->offset();
  EXPECT_LT(long_end, 0);
  EXPECT_GT(long_end, -4000);
  ring_pets_->held.erase(3);
  pick_sent();
  EXPECT_EQ(types(*page), (std::vector<int32_t>{1, 0, 2, 4, 6, 8, 10}));
  EXPECT_DOUBLE_EQ(list->offset(), long_end + ps::obj::pick_item::WIDTH + ps::obj::pick_list::GAP);

  // Hidden, the page hears no draws.
  shop_->current_page()->hide();
  ring_pets_->held.clear();
  pick_sent();
  EXPECT_EQ(types(*page), (std::vector<int32_t>{1, 0, 2, 4, 6, 8, 10}));
}

TEST_F(pick_shop_ring_pet_test, paid_row_draws_its_pool_after_the_confirmation_when_the_stones_are_held) {
  auto page = open_ring_pet_page();
  ASSERT_TRUE(page);
  auto row = page->list()->get_item_using_type(4);
  ASSERT_TRUE(row && row->btn_buy());
  auto panel = std::dynamic_pointer_cast<rp_contents::contents_pick_ring_pet>(row->contents());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->composition_type(), 2);
  EXPECT_FALSE(panel->txt_title()->text().empty());

  // No star stones: the shortage popup at once, no confirmation and no draw.
  panel->onClickBuy();
  run(1500);
  EXPECT_TRUE(ring_pets_->picks.empty());
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  (void)popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
  run(700);

  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(200, "test", false));
  panel->onClickBuy();
  EXPECT_TRUE(ring_pets_->picks.empty()) << "nothing before the confirmation";
  confirm();
  EXPECT_EQ(ring_pets_->picks, std::vector<int32_t>{2});
  EXPECT_FALSE(panel->is_pick_ani_ing());
}

TEST_F(pick_shop_ring_pet_test, choice_row_shows_its_cards_and_draws_only_for_its_own_card_type) {
  ring_pets_->held = {{4, 3}};
  auto page = open_ring_pet_page();
  ASSERT_TRUE(page);
  auto panel = std::dynamic_pointer_cast<rp_contents::contents_pick_ring_pet_card_choice>(
      page->list()->get_item_using_type(9)->contents());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->card_type(), 4);
  EXPECT_EQ(panel->composition_type(), 4);
  ASSERT_TRUE(panel->btn_buy());
  EXPECT_EQ(panel->btn_text(), "1장 사용 (보유 3장)") << "one card a draw, of the three held";

  // A full inventory opens no choice popup; otherwise the card type's popup opens.
  ring_pets_->full = true;
  panel->onClickBuy();
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_RING_PET_CHOICE));
  ring_pets_->full = false;
  panel->onClickBuy();
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_RING_PET_CHOICE));

  auto& hub = logic::game::game_manager::getInstance();
  ring_pets_->temp_card_type = 1;
  hub.dispatch_event(logic::game::game_enum::EVENT_RING_PET_CHOICE, std::any(int{5}));
  ring_pets_->temp_card_type = 4;
  hub.dispatch_event(logic::game::game_enum::EVENT_RING_PET_CHOICE, std::any(int{-1}));
  EXPECT_TRUE(ring_pets_->choices.empty()) << "another card type's popup, or no ring pet chosen";
  hub.dispatch_event(logic::game::game_enum::EVENT_RING_PET_CHOICE, std::any(int{0}));
  ASSERT_EQ(ring_pets_->choices.size(), 1u);
  EXPECT_EQ(ring_pets_->choices[0], std::make_pair(4, 0));
  EXPECT_EQ(panel->choice_ring_pet_index(), 0);
}

// A ring pet chosen in the real card choice popup reaches the page's choice panel once.
TEST_F(pick_shop_ring_pet_test, a_ring_pet_chosen_in_the_choice_popups_draws_once) {
  ASSERT_TRUE(contents::equipment::logic::ring_pet::data::local_data::getInstance().load_data());
  ring_pets_->held = {{4, 3}};
  ring_pets_->temp_card_type = 4;
  auto page = open_ring_pet_page();
  ASSERT_TRUE(page);
  auto panel = std::dynamic_pointer_cast<rp_contents::contents_pick_ring_pet_card_choice>(
      page->list()->get_item_using_type(9)->contents());
  ASSERT_TRUE(panel);
  panel->onClickBuy();
  run(700);
  ASSERT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_RING_PET_CHOICE));
  auto card = open_kind<contents::equipment::ui::ring_pet::choice::ring_pet_card_choice>(
      popup_enums::POPUP_RING_PET_CARD_CHOICE, int{0});
  ASSERT_TRUE(card->btn_pick());
  tap(*card->btn_pick());
  run(700);
  auto question = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(question);
  tap(*question->btn_action());
  run(1500);
  ASSERT_EQ(ring_pets_->choices.size(), 1u);
  EXPECT_EQ(ring_pets_->choices[0], std::make_pair(4, 0));
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_RING_PET_CHOICE));
}

}  // namespace
}  // namespace vesk::popups_test
