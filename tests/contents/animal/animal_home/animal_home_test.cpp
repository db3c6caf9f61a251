// The animal home (kind 101): its two tabs and the argument that picks one, the card's
// reading of an animal (level text, badge, how it is got, which button shows), the
// pieces shortage leading to the shop, the shop's offers and the soul stone counter.
#include "contents/animal/animal_home/animal_home.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/animal/animal_home/card/card.h"
#include "contents/animal/animal_home/card/levelup/levelup.h"
#include "contents/animal/animal_home/card/levelup/levelup_stat.h"
#include "contents/animal/animal_home/card/levelup/obj/btn_buy.h"
#include "contents/animal/animal_home/card/levelup/obj/btn_level_up.h"
#include "contents/animal/animal_home/obj/price_tag.h"
#include "contents/animal/animal_home/obj/soul_stone_count.h"
#include "contents/animal/animal_home/shop/shop.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "contents/soul_stone/ui/detail/soul_stone_detail.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "support/popups_fixture.h"
#include "ui/common/card/lv/lv_abstract.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::animal::animal_home::animal_home;
namespace animal_home_ui = contents::animal::animal_home;
using obj::animal::logic::info::animal_info_manager;
using obj::animal::logic::info::animal_shop_info_manager;

class animal_home_test : public popups_fixture {
 public:
  // Owns exactly these animals (index, level, pieces).
  static void own(const std::vector<std::vector<int>>& in_rows) {
    // Starts as an explicit object, so an empty list loads as an empty set of animals and not as
    // JSON null. The inner vectors need three numbers each, because they are read without a range
    // check.
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& r : in_rows) all[std::to_string(r[0])] = {{"i", r[0]}, {"l", r[1]}, {"s_b_i", -1}, {"p", r[2]}};
    ASSERT_TRUE(animal_info_manager::getInstance().load_info(all));
  }
  static std::string text(std::uint32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }
  // Gives null when the part is missing or of another class. The window itself must not be null.
  std::shared_ptr<animal_home_ui::card::card> card_of(const std::shared_ptr<animal_home>& in_w) {
    return std::dynamic_pointer_cast<animal_home_ui::card::card>(in_w->part(animal_home_ui::card::card::TYPE));
  }
  // Goes through card_of() and uses its result unchecked, so the card must exist. The result is
  // null when the card currently shows some panel other than the level-up one.
  std::shared_ptr<animal_home_ui::card::levelup::levelup> levelup_of(const std::shared_ptr<animal_home>& in_w) {
    return std::dynamic_pointer_cast<animal_home_ui::card::levelup::levelup>(card_of(in_w)->current_part());
  }
  std::shared_ptr<animal_home_ui::shop::shop> shop_of(const std::shared_ptr<animal_home>& in_w) {
    return std::dynamic_pointer_cast<animal_home_ui::shop::shop>(in_w->part(animal_home_ui::shop::shop::TYPE));
  }
  // Takes the list's info_index() as the number of offers, which is 0 until the shop has been
  // built.
  static std::size_t rows(const std::shared_ptr<animal_home_ui::shop::shop>& in_shop) {
    return in_shop->list_holder()->get_list()->info_index();
  }
};

TEST_F(animal_home_test, the_argument_picks_the_tab_and_each_part_builds_on_its_first_show_only) {
  own({{0, 1, 0}});
  auto w = open_kind<animal_home>(popup_enums::POPUP_ANIMAL_HOME);
  ASSERT_TRUE(w && w->current_part());
  EXPECT_EQ(w->current_part()->type(), 0);
  EXPECT_EQ(w->txt_title()->text(), text(logic::lang::lang_enum::ANIMAL_TITLE));
  EXPECT_EQ(card_of(w)->animal_index(), 0);
  EXPECT_EQ(rows(shop_of(w)), 0U) << "the shop is not built before its tab shows";
  // The card's panel over its top band and the line above its tab bar.
  for (const auto& [img, name] :
       {std::pair{card_of(w)->img_overlay(), "card/overlay"}, std::pair{card_of(w)->img_line(), "card/line"}}) {
    ASSERT_TRUE(img && img->get_texture()) << name;
    EXPECT_EQ(img->get_texture()->name(), name);
    EXPECT_TRUE(img->visible());
  }
  EXPECT_TRUE(capture("animal_home_card.png"));

  // The piece shortage's way in, while open: the shop in place.
  ASSERT_TRUE(
      ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_ANIMAL_HOME, nlohmann::json{{"tab", 1}}));
  // The window was already open, so this show only switches its tab: w remains the same object,
  // and its title follows the tab.
  run(100);
  EXPECT_EQ(w->current_part()->type(), 1);
  EXPECT_EQ(w->txt_title()->text(), text(logic::lang::lang_enum::ANIMAL_SHOP));
  EXPECT_GT(rows(shop_of(w)), 0U);
  // Six offers at most belong to one owned animal; the scroll test below owns two animals and gets
  // twelve.
  EXPECT_LE(rows(shop_of(w)), 6U) << "only animal 0 is owned";
  EXPECT_TRUE(capture("animal_home_shop.png"));

  // Animal 3 serves as a marker. The first show put the card on animal 0, so a rebuild on
  // returning to the card tab would lose the 3. The return passes a plain 0 where the switch to
  // the shop passed an object with "tab"; both forms pick a tab.
  auto card = card_of(w);
  (void)card->set_info(3);
  ASSERT_TRUE(ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_ANIMAL_HOME, 0));
  run(100);
  EXPECT_EQ(card->animal_index(), 3) << "the card is as it was left, not rebuilt";

  ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_ANIMAL_HOME);
  // The close has to finish before the window is opened again, so that the next show starts with a
  // card that has not been built.
  run(700);
  w = open_kind<animal_home>(popup_enums::POPUP_ANIMAL_HOME, 1);
  EXPECT_EQ(w->current_part()->type(), 1);
  EXPECT_EQ(card_of(w)->animal_index(), -1) << "the card stays unrefreshed until its tab is chosen";
}

TEST_F(animal_home_test, the_card_reads_level_ownership_and_the_button_an_animal_calls_for) {
  // One animal that can still level up and one at its maximum of 20. The other indexes used below
  // are not owned and are read as level 0.
  own({{0, 1, 0}, {3, 20, 0}});
  auto w = open_kind<animal_home>(popup_enums::POPUP_ANIMAL_HOME);
  ASSERT_TRUE(w);
  auto card = card_of(w);
  auto lv = levelup_of(w);
  ASSERT_TRUE(card && lv);
  // Read from the language table, so the expected strings do not fix the wording of the prefix.
  const std::string LV = text(logic::lang::lang_enum::LV);
  struct row {
    int index;
    std::string level;
    bool level_up;
    bool buy;
    // Compared only for rows where buy is true, since the stage line belongs to the buy button.
    bool stage_line;
    bool have_way;
  };
  // An animal below its maximum shows the current level, an arrow and the next level in green, so
  // level 1 gives "1 -> 2" before "(Max20)". At the maximum the arrow part is dropped. An animal
  // that is not owned counts from 0 to 1 and never offers the level-up button.
  const std::vector<row> cases{
      {0, LV + "1 -> <font color='#00FF00'>2</font>(Max20)", true, false, false, false},
      {3, LV + "20(Max20)", false, false, false, false},                                  // at its maximum
      {1, LV + "0 -> <font color='#00FF00'>1</font>(Max50)", false, false, false, true},  // got at stage 2000
      {5, LV + "0 -> <font color='#00FF00'>1</font>(Max20)", false, true, false, false},  // sold for soul stones
      {7, LV + "0 -> <font color='#00FF00'>1</font>(Max30)", false, true, true, false},   // sold from stage 2000
  };
  for (const auto& c : cases) {
    // One card is reused for all rows, so a button or line left visible by the previous animal
    // would show up as a failure.
    ASSERT_TRUE(card->set_info(c.index));
    EXPECT_EQ(lv->txt_level()->text(), c.level) << c.index;
    EXPECT_EQ(lv->level_up_btn()->visible(), c.level_up) << c.index;
    EXPECT_EQ(lv->buy_btn()->visible(), c.buy) << c.index;
    EXPECT_EQ(card->txt_have_way()->visible(), c.have_way) << c.index;
    if (c.buy) {
      EXPECT_EQ(lv->buy_btn()->price()->pay_type(), 5) << c.index;
      EXPECT_EQ(lv->buy_btn()->txt_stage()->visible(), c.stage_line) << c.index;
    }
    // Must match the animals loaded by own() above; the nested choice below gives their levels, 1
    // and 20, and 0 for the rest.
    const bool owned = c.index == 0 || c.index == 3;
    EXPECT_EQ(card->lv()->txt_value()->text(), c.index == 0 ? "1" : c.index == 3 ? "20" : "0") << c.index;
    EXPECT_EQ(card->btn_party()->caption()->text(),
              text(owned ? logic::lang::lang_enum::ANIMAL_HAVE : logic::lang::lang_enum::ANIMAL_NOT_HAVE));
  }
  ASSERT_TRUE(card->set_info(0));
  EXPECT_EQ(card->lv()->txt_title()->text(), text(logic::lang::lang_enum::LEVEL)) << "the badge is titled";
  ASSERT_TRUE(card->img_ability_symbol());
  EXPECT_TRUE(card->img_ability_symbol()->visible()) << "the ability block has its star symbol";
  EXPECT_EQ(lv->level_up_btn()->txt_cost()->text(), "1") << "a level-up costs the current level in pieces";
  EXPECT_NE(card->txt_ability()->text().find("999999"), std::string::npos)
      << "abilities of later levels are grey: " << card->txt_ability()->text();
  EXPECT_NE(card->txt_name()->text().find("'"), std::string::npos);
}

TEST_F(animal_home_test, a_level_up_re_reads_the_shown_animal_and_keeps_its_model) {
  // Five pieces are more than enough, as going from level 1 to 2 costs one.
  own({{0, 1, 5}});
  auto w = open_kind<animal_home>(popup_enums::POPUP_ANIMAL_HOME);
  ASSERT_TRUE(w);
  auto card = card_of(w);
  auto lv = levelup_of(w);
  ASSERT_TRUE(card && lv && card->model());
  // Address for comparison only. The level-up must refresh the text around the model without
  // making a new one.
  auto* model = card->model().get();
  lv->on_level_up();
  run(100);
  EXPECT_EQ(animal_info_manager::getInstance().get_item(0)->lv(), 2);
  EXPECT_EQ(card->model().get(), model);
  EXPECT_NE(card->txt_name()->text().find("4"), std::string::npos) << card->txt_name()->text();
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
  // It leaves the next level and the maximum after it open.
  EXPECT_EQ(lv->txt_level()->text().rfind(text(logic::lang::lang_enum::LV) + "2", 0), 0U) << lv->txt_level()->text();
  // The price follows the new level: at level 2 the next step costs two pieces.
  EXPECT_EQ(lv->level_up_btn()->txt_cost()->text(), "2");
}

TEST_F(animal_home_test, short_of_pieces_the_level_up_message_leads_to_the_shop) {
  // Level 5 asks for five pieces and only three are owned, two short. The button is visible all
  // the same, and the shortage is found when it is pressed.
  own({{0, 5, 3}});
  auto w = open_kind<animal_home>(popup_enums::POPUP_ANIMAL_HOME);
  ASSERT_TRUE(w);
  auto lv = levelup_of(w);
  ASSERT_TRUE(lv && lv->level_up_btn()->visible());
  lv->on_level_up();
  run(700);
  auto& pm = ui::popup::gpu::popup_manager::getInstance();
  EXPECT_TRUE(pm.is_show(popup_enums::POPUP_COMMON));
  // The refused level-up must leave the level alone.
  EXPECT_EQ(animal_info_manager::getInstance().get_item(0)->lv(), 5);
  // Hiding the message is what triggers the switch to the shop, so the tab is checked only after
  // this close has run its course.
  pm.hide(popup_enums::POPUP_COMMON);
  run(700);
  EXPECT_EQ(w->current_part()->type(), 1) << "closing the message switches the home to its shop";
}

TEST_F(animal_home_test, a_bought_offer_leaves_the_list_and_the_counters_follow) {
  own({{0, 1, 0}});
  auto& stones = contents::soul_stone::api::wallet();
  // Added before the window opens, so the counter has to read the balance when it is built. The
  // purchase later tests that it also follows a change.
  ASSERT_TRUE(stones.add(0, 500, false));
  auto w = open_kind<animal_home>(popup_enums::POPUP_ANIMAL_HOME, 1);
  ASSERT_TRUE(w && w->soul_stone());
  EXPECT_EQ(w->soul_stone()->txt_count()->text(), "500");
  auto shop = shop_of(w);
  const std::size_t before = rows(shop);
  ASSERT_GT(before, 0U);
  // Looks for an offer of animal 0 with cost type 5 and keeps the last match. The -1 survives when
  // there is none, and the assertion after the loop stops the test before that index is used.
  int soul_offer = -1;
  auto& offers = animal_shop_info_manager::getInstance();
  for (int index : offers.index_vec())
    if (auto o = offers.get_item(index); o && o->animal_index() == 0 && o->cost_type() == 5) soul_offer = index;
  ASSERT_GE(soul_offer, 0);
  // Read from the offer so that the expected balance is 500 minus its real price. The check below
  // makes sure 500 covers it.
  const int cost = offers.get_item(soul_offer)->cost();
  ASSERT_LE(cost, 500);
  // Buys through the manager and not through the window, so the list and the counter must react to
  // the change in the stored data by themselves.
  ASSERT_TRUE(offers.buy(soul_offer));
  EXPECT_EQ(rows(shop), before - 1);
  EXPECT_EQ(w->soul_stone()->txt_count()->text(), std::to_string(500 - cost)) << "the counter follows the store";
  EXPECT_EQ(animal_info_manager::getInstance().get_piece(0), 1);
}

TEST_F(animal_home_test, a_rebuilt_offer_list_keeps_its_scroll_position_within_range) {
  // Two owned animals give twelve offers, enough rows to scroll well past the view.
  own({{0, 1, 0}, {5, 1, 0}});
  ASSERT_TRUE(logic::user::user_data::getInstance().add_goods(1, 100000, "test", false));
  auto w = open_kind<animal_home>(popup_enums::POPUP_ANIMAL_HOME, 1);
  ASSERT_TRUE(w);
  auto shop = shop_of(w);
  auto& list = *shop->list_holder()->get_list();
  ASSERT_EQ(rows(shop), 12U);
  // Each row takes 115 plus a gap of 8, so 123 in all.
  const double step = 115 + 8;
  // Finds the first offer for animal 5 with cost type 1 that is not yet bought, or -1. It is
  // called anew for each purchase, because the bought offer no longer qualifies and the next one
  // is returned.
  const auto star_offer = [] {
    auto& offers = animal_shop_info_manager::getInstance();
    for (int index : offers.index_vec())
      if (auto o = offers.get_item(index); o && !o->did_buy() && o->cost_type() == 1 && o->animal_index() == 5)
        return index;
    return -1;
  };
  (void)list.move(0, -300);
  // Scrolling down makes the offset negative.
  ASSERT_DOUBLE_EQ(list.offset(), -300);
  ASSERT_TRUE(animal_shop_info_manager::getInstance().buy(star_offer()));
  EXPECT_EQ(rows(shop), 11U);
  // With 11 rows the lowest offset is 550 - 1353 = -803, so -300 is still in range and must not be
  // touched by the rebuild.
  EXPECT_DOUBLE_EQ(list.offset(), -300) << "the view stays where it was";

  // The lowest offset for 11 rows, -803 in a view of 550. As move() is relative and the list
  // stands at -300, the step passed is -803 + 300 = -503.
  const double bottom = 550 - step * 11;
  (void)list.move(0, static_cast<int>(bottom + 300));
  ASSERT_DOUBLE_EQ(list.offset(), bottom);
  ASSERT_TRUE(animal_shop_info_manager::getInstance().buy(star_offer()));
  // Ten rows reach only to 550 - 1230 = -680. Staying at -803 would leave an empty strip of 123,
  // one row, below the last offer.
  EXPECT_DOUBLE_EQ(list.offset(), 550 - step * 10) << "pulled back into range";
}

}  // namespace
}  // namespace vesk::popups_test

namespace vesk::popups_test {
namespace {

// The home's soul stone counter opens the soul stone window: the stones owned and those
// banked by the bolteron climb.
TEST_F(animal_home_test, the_soul_stone_counter_opens_the_soul_stone_window) {
  own({{0, 1, 0}});
  // A four-digit amount, so the window's text also has to show the thousands separator.
  ASSERT_TRUE(contents::soul_stone::api::wallet().add(0, 1234, false));
  auto w = open_kind<animal_home>(popup_enums::POPUP_ANIMAL_HOME, 0);
  ASSERT_TRUE(w && w->soul_stone());
  tap(*w->soul_stone());
  run(700);
  // The counter opens the window by itself, so the test fetches it by its kind. The cast gives
  // null if nothing of the right class is registered.
  auto detail = std::dynamic_pointer_cast<contents::soul_stone::ui::detail::soul_stone_detail>(
      registered(popup_enums::POPUP_SOUL_STONE_DETAIL));
  ASSERT_TRUE(detail && !gone(detail));
  // The word is said once: the unit text already names the stone.
  EXPECT_EQ(detail->txt_info()->text(), "보유: 영혼석 1,234개\n탑에 쌓임: 영혼석 0개");
  EXPECT_GT(detail->txt_title()->outline_width(), 0.F);
  EXPECT_TRUE(capture("animal_home_soul_stone_detail.png"));
  tap(*detail->btn_close());
  run(700);
  EXPECT_TRUE(gone(detail));
  // Closing the detail window must leave the home beneath it open.
  EXPECT_FALSE(gone(w));
  // A counter that no window joined opens nothing.
  auto loose = contents::animal::animal_home::obj::soul_stone_count::create(w->atlas()->get_texture("goods_bg"));
  // It has to be on the stage to be tapped, but it still belongs to no window.
  stage_->add_child(loose);
  tap(*loose);
  run(700);
  EXPECT_TRUE(gone(detail));
  // No window owns this counter, so the test disposes of it itself.
  loose->dispose();
}

}  // namespace
}  // namespace vesk::popups_test
