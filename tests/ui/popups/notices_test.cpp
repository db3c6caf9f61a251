// The remaining system popups: each drawn headless, the never-stacked notices ignoring
// the back key, refunds in yellow with separators, the update notice's close flag, the
// period popup's day colours, the speed offer's purchase and the device-link pages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/shop_installer.h"
#include "logic/game/save_data.h"
#include "logic/services/display_unit.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "logic/util/rect.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/unit.h"
#include "platform/display/button.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_item.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "support/fake_services.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/ad_empty/ad_empty.h"
#include "ui/popups/ban/ban.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/data_sync/contents/contents_abstract.h"
#include "ui/popups/data_sync/data_sync.h"
#include "ui/popups/data_sync_from_server/data_sync_from_server.h"
#include "ui/popups/developer/developer.h"
#include "ui/popups/duplicate/duplicate.h"
#include "ui/popups/exit_force/exit_force.h"
#include "ui/popups/game_speed_buff/game_speed_buff.h"
#include "ui/popups/gh/gh.h"
#include "ui/popups/goods_period_reward/goods_period_reward.h"
#include "ui/popups/hero_berry_reset/hero_berry_reset.h"
#include "ui/popups/hero_reinforcement_lv_reset/hero_reinforcement_lv_reset.h"
#include "ui/popups/hero_skill_restore/hero_skill_restore.h"
#include "ui/popups/pause/pause.h"
#include "ui/popups/reward_result/reward_result.h"
#include "ui/popups/update_confirm/update_confirm.h"
#include "ui/popups/update_notice/update_notice.h"
#include "ui/popups/version_low/version_low.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/armature_set.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;
namespace pp = ui::popups;

// Shared fixture for the system popup tests. Windows opened through it are remembered, so that one
// test can open many kinds in turn and clear the screen between them with close_all.
class notices_test : public popups_fixture {
 public:
  // Ends the windows in two passes: the manager is told to hide everything, then any remembered
  // window that is still undisposed is disposed directly. A test that loops over cases calls this
  // at the end of each round, so the next window does not meet the previous one.
  void close_all() {
    popup_manager::getInstance().hide_all();
    for (auto& w : opened_)
      if (w && !w->is_disposed()) w->dispose();
    opened_.clear();
    run(0);
  }
  // Opens a kind through the base fixture and records the result, even a null one, because the
  // caller does the asserting; close_all therefore checks for null. Leaving out in_arg passes an
  // empty std::any, meaning no argument.
  template <class T>
  std::shared_ptr<T> open(unsigned in_kind, const std::any& in_arg = {}) {
    auto w = open_kind<T>(in_kind, in_arg);
    opened_.push_back(w);
    return w;
  }
  // Shared ownership keeps a window object alive after the manager has let go of it, so close_all
  // can still ask whether it is disposed.
  std::vector<std::shared_ptr<platform::display_object>> opened_;
};

TEST_F(notices_test, each_popup_is_drawn_headless) {
  struct shot {
    const char* file;
    // Returns the common base type so that unrelated popup classes fit in one table. It takes the
    // fixture as a parameter because the table's lambdas capture nothing.
    std::function<std::shared_ptr<platform::display_object>(notices_test&)> open;
  };
  const std::vector<shot> shots = {
      {"popups_ban.png", [](notices_test& t) { return t.open<pp::ban::ban>(popup_enums::POPUP_BAN); }},
      {"popups_duplicate.png",
       [](notices_test& t) { return t.open<pp::duplicate::duplicate>(popup_enums::POPUP_DUPLICATE); }},
      {"popups_version_low.png",
       [](notices_test& t) { return t.open<pp::version_low::version_low>(popup_enums::POPUP_VERSION_LOW); }},
      {"popups_update_confirm.png",
       [](notices_test& t) {
         // The argument true matters here: the back key test below opens the same kind without it
         // and expects the close button to be hidden.
         return t.open<pp::update_confirm::update_confirm>(popup_enums::POPUP_UPDATE_CONFIRM, true);
       }},
      {"popups_update_notice.png",
       [](notices_test& t) { return t.open<pp::update_notice::update_notice>(popup_enums::POPUP_UPDATE_NOTICE); }},
      {"popups_exit_force.png",
       [](notices_test& t) { return t.open<pp::exit_force::exit_force>(popup_enums::POPUP_EXIT_FORCE); }},
      {"popups_ad_empty.png",
       [](notices_test& t) { return t.open<pp::ad_empty::ad_empty>(popup_enums::POPUP_AD_EMPTY); }},
      {"popups_gh.png", [](notices_test& t) { return t.open<pp::gh::gh>(popup_enums::POPUP_GH); }},
      {"popups_hero_skill_restore.png",
       [](notices_test& t) {
         // std::any keeps the exact type it is given, so 1234567.0 travels as a double, while
         // 1234567 would travel as an int.
         return t.open<pp::hero_skill_restore::hero_skill_restore>(popup_enums::POPUP_HERO_SKILL_RESTORE, 1234567.0);
       }},
      {"popups_hero_reinforcement_lv_reset.png",
       [](notices_test& t) {
         return t.open<pp::hero_reinforcement_lv_reset::hero_reinforcement_lv_reset>(
             popup_enums::POPUP_HERO_REINFORCEMENT_LV_RESET, 999.0);
       }},
      {"popups_hero_berry_reset.png",
       [](notices_test& t) {
         // Wrapped in std::string on purpose: a bare literal would be stored in the std::any as a
         // const char*, which is a different type to whoever unpacks it.
         return t.open<pp::hero_berry_reset::hero_berry_reset>(popup_enums::POPUP_HERO_BERRY_RESET,
                                                               std::string("공격력 : 30% -> 20%"));
       }},
      {"popups_developer.png",
       [](notices_test& t) { return t.open<pp::developer::developer>(popup_enums::POPUP_DEVELOPER); }},
      {"popups_data_sync.png",
       [](notices_test& t) { return t.open<pp::data_sync::data_sync>(popup_enums::POPUP_DATA_SYNC); }},
      {"popups_data_sync_from_server.png",
       [](notices_test& t) {
         return t.open<pp::data_sync_from_server::data_sync_from_server>(popup_enums::POPUP_DATA_SYNC_FROM_SERVER);
       }},
      {"popups_reward_result.png",
       [](notices_test& t) {
         // The braces build a JSON object, since each outer element is a pair headed by a string;
         // the three plain strings under "reward" become an array.
         return t.open<pp::reward_result::reward_result>(
             popup_enums::POPUP_REWARD_RESULT,
             nlohmann::json{{"title", "쿠폰 보상"}, {"reward", {"골드 1,000", "별의 돌 50", "루비 10"}}});
       }},
      {"popups_goods_period_reward.png",
       [](notices_test& t) {
         // Its rows are the shop's period goods.
         vesk::contents::shop::shop_installer::install();
         return t.open<pp::goods_period_reward::goods_period_reward>(popup_enums::POPUP_GOODS_PERIOD_REWARD, 7);
       }},
      {"popups_game_speed_buff.png",
       [](notices_test& t) {
         return t.open<pp::game_speed_buff::game_speed_buff>(popup_enums::POPUP_GAME_SPEED_BUFF);
       }},
  };
  // An ASSERT that fails in this loop leaves the whole test, so the later shots are not drawn; a
  // failed EXPECT lets the loop go on. The trace names the shot in either case.
  for (const auto& s : shots) {
    SCOPED_TRACE(s.file);
    auto w = s.open(*this);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->visible());
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // overlaps found.
    EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*w, nullptr)), std::vector<std::string>{});
    EXPECT_TRUE(capture(s.file));
    // The cast succeeds only for the credits window, which gets extra checks on its figures and
    // its smoke; for the other shots it yields null and the block is skipped.
    if (auto credits = std::dynamic_pointer_cast<pp::developer::developer>(w)) {
      ASSERT_TRUE(credits->deco_left() && credits->deco_right()) << "the two figures";
      EXPECT_TRUE(credits->deco_left()->filename().ends_with("skeleton/dev/programmer.skpack"));
      EXPECT_EQ(credits->deco_left()->parent(), credits->deco_right()->parent());
      // The smoke: one weather item of type 3 in the effect layer.
      ASSERT_TRUE(credits->weather());
      ASSERT_EQ(credits->effect_layer()->num_children(), 1);
      auto* item = dynamic_cast<vesk::stages::ingame_abstract::bg_particle::bg_particle_item*>(
          credits->effect_layer()->get_child_at(0).get());
      ASSERT_TRUE(item);
      EXPECT_EQ(item->type(), 3);
    }
    close_all();
  }
}

// The star-stone card's speed and hours are two words side by side on one line: their
// letters keep a gap between them instead of running together.
TEST_F(notices_test, the_speed_cards_speed_and_hours_keep_apart) {
  auto w = open<pp::game_speed_buff::game_speed_buff>(popup_enums::POPUP_GAME_SPEED_BUFF);
  ASSERT_TRUE(w);
  // Both pointers point into boxes, so that vector must stay alive and unchanged while they are
  // used; it is const and lives to the end of the test.
  const vesk::test::layout_box* speed = nullptr;
  const vesk::test::layout_box* hours = nullptr;
  const auto boxes = vesk::test::layout_boxes(*w, nullptr);
  for (const auto& b : boxes) {
    // The speed text may occur more than once in the window, so the box with the largest y wins:
    // with matches at y 200 and 520, the one at 520 is kept.
    if (b.name == "text \"x3 속도\"" && (!speed || b.box.y > speed->box.y)) speed = &b;
    if (b.name == "text \"2시간\"") hours = &b;
  }
  ASSERT_TRUE(speed && hours);
  // The gap runs from the right edge of the speed to the left edge of the hours. A speed at x 100
  // with width 60 ends at 160, so the hours must start at 164 or later; an overlap or a swapped
  // order gives a negative gap and fails.
  EXPECT_GE(hours->box.x - (speed->box.x + speed->box.width), 4.F);
  // ...on one line: the same height and middle.
  EXPECT_NEAR(hours->box.y + hours->box.height / 2, speed->box.y + speed->box.height / 2, 1.F);
  EXPECT_NEAR(hours->box.height, speed->box.height, 1.F);
}

// Three windows are open together while the key and the tap arrive, so the input must leave all of
// them standing. Time then passes before the checks, so that a close which only takes effect later
// is caught too.
TEST_F(notices_test, dead_end_notices_ignore_the_back_key_and_taps_outside) {
  auto ban = open<pp::ban::ban>(popup_enums::POPUP_BAN);
  auto refund = open<pp::hero_skill_restore::hero_skill_restore>(popup_enums::POPUP_HERO_SKILL_RESTORE, 1000.0);
  auto upd = open<pp::update_confirm::update_confirm>(popup_enums::POPUP_UPDATE_CONFIRM);
  back_key();
  tap_at(3, 3);
  run(700);
  EXPECT_TRUE(ban->visible());
  EXPECT_TRUE(refund->visible());
  EXPECT_TRUE(upd->visible());
  EXPECT_FALSE(upd->btn_close()->visible());  // opened without true
  // The amount 1000.0 must appear with its thousands separator, and the colour code is looked for
  // in the text itself because it is written there as markup.
  EXPECT_NE(refund->txt_desc()->text().find("1,000"), std::string::npos);
  EXPECT_NE(refund->txt_desc()->text().find("FFFF00"), std::string::npos);
}

TEST_F(notices_test, refund_below_one_shows_nothing_and_the_last_amount_wins) {
  auto zero = open<pp::hero_reinforcement_lv_reset::hero_reinforcement_lv_reset>(
      popup_enums::POPUP_HERO_REINFORCEMENT_LV_RESET, 0.0);
  EXPECT_TRUE(gone(zero));
  close_all();
  // Two requests for the same kind, with no run() between them: the window that results must carry
  // 20, neither the earlier 10 nor the sum of 30.
  popup_manager::getInstance().show(popup_enums::POPUP_HERO_SKILL_RESTORE, 10.0);
  auto twice = open<pp::hero_skill_restore::hero_skill_restore>(popup_enums::POPUP_HERO_SKILL_RESTORE, 20.0);
  EXPECT_DOUBLE_EQ(twice->amount(), 20);
}

TEST_F(notices_test, period_reward_colours_follow_the_day) {
  using g = pp::goods_period_reward::goods_period_reward;
  // The shop must be installed before the window opens, because the rows are made from its goods.
  vesk::contents::shop::shop_installer::install();
  for (int day : {1, 7}) {
    SCOPED_TRACE(day);
    auto p = open<g>(popup_enums::POPUP_GOODS_PERIOD_REWARD, day);
    // Fatal on purpose: the lines below index rows 0 to 2.
    ASSERT_EQ(p->rows().size(), 3u);
    EXPECT_EQ(p->rows()[0].txt->color(), g::TXT_COLOR_CURRENT);
    EXPECT_NE(p->rows()[1].txt->text().find("500"), std::string::npos);
    // The third row tells the two days apart: on day 1 it still has the current colour, on day 7
    // the passed one. The first row is current on both days.
    EXPECT_EQ(p->rows()[2].txt->color(), day == 1 ? g::TXT_COLOR_CURRENT : g::TXT_COLOR_PASSED);
    close_all();
  }
  // Day 0 lies below the first day, and the window does not stay open for it.
  auto none = open<g>(popup_enums::POPUP_GOODS_PERIOD_REWARD, 0);
  EXPECT_TRUE(gone(none));
}

TEST_F(notices_test, speed_offer_grants_and_loops_its_demo) {
  auto p = open<pp::game_speed_buff::game_speed_buff>(popup_enums::POPUP_GAME_SPEED_BUFF);
  // The counts are read after opening and only differences are compared later, so steps already
  // made while the window was being opened do not matter.
  const int x2 = p->get_card(0).steps;
  const int x3 = p->get_card(2).steps;
  run(2000, 1);
  // x2 every 666.7 ms, x3 every 400 ms.
  EXPECT_EQ(p->get_card(0).steps - x2, 3);
  // 2000 ms / 400 ms = 5 steps.
  EXPECT_EQ(p->get_card(2).steps - x3, 5);

  // On every card a display heroine and monster 60 attack in turn; the heroine's skeleton
  // runs at 24 frames a second times the card's speed (the monster's sprite sheet keeps
  // its own rate).
  const auto unit_of = [](const std::unique_ptr<logic::services::display_unit>& in_unit) {
    // Gives null both for an absent unit and for a node of another class, so the single ASSERT
    // below covers every broken link in the chain.
    return in_unit ? std::dynamic_pointer_cast<obj::unit::unit>(in_unit->node()) : nullptr;
  };
  for (int i : {0, 2}) {
    SCOPED_TRACE(i);
    // Bound by reference, so that c.steps in the wait below reads the card's live count.
    const auto& c = p->get_card(i);
    const auto hero = std::dynamic_pointer_cast<obj::hero::ui::hero>(unit_of(c.hero));
    const auto monster = unit_of(c.monster);
    ASSERT_TRUE(hero && hero->model() && monster && monster->model());
    EXPECT_EQ(monster->unit_type(), 2);
    EXPECT_EQ(monster->index(), 60);
    EXPECT_TRUE(hero->is_for_ui() && monster->is_for_ui());
    const auto* skeleton = dynamic_cast<obj::unit::model::unit_model_db*>(hero->model());
    ASSERT_TRUE(skeleton && skeleton->armature_set() && skeleton->armature_set()->armature());
    EXPECT_DOUBLE_EQ(skeleton->armature_set()->armature()->time_scale(), c.factor);
    // Two consecutive steps have opposite parity, so whichever side comes first, both the
    // heroine's and the monster's attack are checked.
    for (int turn = 0; turn < 2; ++turn) {
      // Both stand idle until the next step sets one of them attacking.
      (void)hero->model()->ani_idle();
      (void)monster->model()->ani_idle();
      const int before = c.steps;
      while (c.steps == before) run(1, 1);
      // An odd count is the heroine's turn and an even one the monster's: at step 5 she attacks
      // and the monster must not, at step 6 the reverse.
      const bool heroine_turn = c.steps % 2 == 1;
      EXPECT_EQ(hero->model()->is_attack_start_ani_ing(), heroine_turn) << c.steps;
      EXPECT_EQ(monster->model()->is_attack_start_ani_ing(), !heroine_turn) << c.steps;
    }
  }
  // In this test the x2 card grants buff type 1 straight from the tap, whereas the x3 card in the
  // next test goes through a confirm box and grants type 2.
  tap(*p->get_card(0).btn->btn());
  EXPECT_EQ(logic::game::save_data::getInstance().game_speed_buff_type(), 1);
}

// The x3 offer shows and takes the price of the shop's goods row 14; without the row or
// with too few stones nothing is bought and the offer stays open.
TEST_F(notices_test, the_x3_offer_costs_the_price_of_goods_row_14) {
  auto& user = logic::user::user_data::getInstance();
  // One purchase attempt: the price the shop answers (nullopt for a missing row), the stones held,
  // the price text expected on the card and whether the buff is granted.
  struct row {
    const char* what;
    std::optional<double> price;
    double stones;
    const char* shown;
    bool bought;
  };
  const row rows[] = {
      {"the row's price", 1250, 2000, "1,250", true},
      {"too few stones", 1250, 1000, "1,250", false},
      {"no row", std::nullopt, 2000, "", false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // Set anew each round with a reference to the current row; the rows array outlives the loop,
    // so the reference stays valid. Any goods number other than 14 gets no price, so an offer
    // asking for the wrong row would fail the first case.
    test::fake<test::fake_shop>().on_calc_product_cost_info =
        [&r](int32_t in_goods) -> std::optional<std::pair<int32_t, double>> {
      if (in_goods != 14 || !r.price) return std::nullopt;
      return std::make_pair(1, *r.price);
    };
    // The first round buys the buff, so without this reset the refused rounds would still find
    // type 2 and fail.
    logic::game::save_data::getInstance().game_speed_buff_reset();
    // The balance is shared between rounds, so it is emptied before being filled. After the first
    // round 2000 - 1250 = 750 stones are left; they go, and the second round starts with exactly
    // 1000. An empty balance skips the subtraction.
    if (user.star_stone() > 0) {
      ASSERT_TRUE(user.star_stone_sub(user.star_stone(), "test"));
    }
    ASSERT_TRUE(user.star_stone_add(r.stones, "test", false));
    auto p = open<pp::game_speed_buff::game_speed_buff>(popup_enums::POPUP_GAME_SPEED_BUFF);
    EXPECT_EQ(p->price_text(), r.shown);
    tap(*p->get_card(2).btn->btn());
    run(700);
    // The confirm box is expected in every round, even without a price: the refusal comes after
    // the player has confirmed.
    auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(box && box->btn_action());
    tap(*box->btn_action()->btn());
    run(1000);
    EXPECT_EQ(logic::game::save_data::getInstance().game_speed_buff_type() == 2, r.bought);
    // The price is dereferenced only when something was bought, as the last row holds none. The
    // first row ends at 2000 - 1250 = 750, the others keep their stones.
    EXPECT_DOUBLE_EQ(user.star_stone(), r.bought ? r.stones - *r.price : r.stones);
    EXPECT_EQ(gone(p), r.bought);
    close_all();
  }
  // The shop's own table asks 300 for the row.
  logic::services::registry::reset();
  // Installed after the reset above, so the price now comes from the shop's table and not from the
  // fake used in the loop.
  vesk::contents::shop::shop_installer::install();
  auto p = open<pp::game_speed_buff::game_speed_buff>(popup_enums::POPUP_GAME_SPEED_BUFF);
  EXPECT_EQ(p->price_text(), "300");
}

TEST_F(notices_test, the_speed_offer_points_the_speed_buff_tutorial_at_its_star_stone_button) {
  auto& tuto = test::fake<test::fake_tutorial>();
  // The fake must be set up before the offer opens, because the tutorial step is answered while
  // the window is being built.
  tuto.on_is_playing = [](int in_type) { return in_type == 3; };
  std::vector<std::any> answers;
  tuto.on_next_step = [&](double, std::any in_data) {
    answers.push_back(std::move(in_data));
    return true;
  };
  auto p = open<pp::game_speed_buff::game_speed_buff>(popup_enums::POPUP_GAME_SPEED_BUFF);
  ASSERT_EQ(answers.size(), 1u) << "answered once, when the offer is built";
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so the ASSERT
  // below can report it.
  const auto* r = std::any_cast<logic::util::rect>(&answers[0]);
  ASSERT_TRUE(r);
  auto expected = ui::util::gpu::util::get_rect(p->get_card(2).btn.get());
  ASSERT_TRUE(expected);
  EXPECT_EQ(*r, *expected);
  // Guards against a hollow match, since two empty rectangles would also be equal.
  EXPECT_GT(r->width(), 0);
}

TEST_F(notices_test, device_link_pages) {
  auto w = open<pp::data_sync::data_sync>(popup_enums::POPUP_DATA_SYNC);
  ASSERT_TRUE(w->page());
  EXPECT_EQ(w->page()->type(), 3);
  auto first = w->page();
  // Asking for the type already shown must not rebuild the page, which is why the objects are
  // compared and not just their types.
  w->set_contents(3);
  EXPECT_EQ(w->page(), first);  // the page already shown stays
  tap(*w->page()->btn_main()->btn());
  EXPECT_EQ(w->page()->type(), 6);
  tap(*w->page()->btn_main()->btn());
  EXPECT_EQ(w->page()->type(), 5);
  // The page is fetched again after each tap because a tap replaces it. The way forward is 3, 6,
  // 5, and back from 5 leads to 6, not to the first page.
  tap(*w->page()->btn_back());
  EXPECT_EQ(w->page()->type(), 6);
}

// No battle stage is set up here, so the pause window must already be gone once the opening call
// returns.
TEST_F(notices_test, pause_menu_refuses_to_stay_off_a_battle_stage) {
  auto p = open<pp::pause::pause>(popup_enums::POPUP_PAUSE);
  EXPECT_TRUE(gone(p));
}

}  // namespace
}  // namespace vesk::popups_test
