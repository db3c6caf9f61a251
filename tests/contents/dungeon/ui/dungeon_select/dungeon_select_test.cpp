// The dungeon selection popup (kind 51): its tabs and pages, the tower's entry, the card
// lists and what each page does while shown.
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/berry/api/berry_store.h"
#include "contents/berry/ui/berry_brief/berry_brief.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/dungeon_select_dungeon_normal.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/contents/obj/btn_direct_enter.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"
#include "contents/dungeon/ui/dungeon_select/expedition/list/item.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/berry_inven.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/list/item.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/dungeon_select_infinity_tower.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count.h"
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count_time.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_item.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_list.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "contents/dungeon/ui/dungeon_select/tab_list.h"
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/fake_services.h"
#include "support/game_boot.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "ui/common/list_obj.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/gpu/list/list.h"
#include "ui/gpu/visual_component.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/stat/stat.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace sel = contents::dungeon::ui::dungeon_select;
using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_cooltime_manager;
using contents::dungeon::logic::dungeon_info_manager;
using ui::popup::gpu::popup_manager;

// A registered stage: built, or the shell of a screen not built yet.
class dungeon_stage : public common_lib::stage::stage_abstract {
 public:
  explicit dungeon_stage(bool in_built) : built_(in_built) {}
  bool is_built() const override { return built_; }

 private:
  bool built_;
};

class dungeon_select_popup : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    use_stages({});
    (void)dungeon_info_manager::getInstance().reset();
    test::fake<test::fake_loading>().on_show_curtain = [this](std::function<void()>, double, uint32_t,
                                                              const std::string&) { ++curtains_; };
  }
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    common_lib::stage::stage_manager::clear();
    popups_fixture::TearDown();
  }
  // Every dungeon id gets a stage, built unless named in in_not_built.
  static void use_stages(const std::set<unsigned>& in_not_built) {
    common_lib::stage::stage_manager::clear();
    test::boot_stages([in_not_built](unsigned in_id) -> std::shared_ptr<common_lib::stage::stage_abstract> {
      if (in_id < 20) return nullptr;
      return platform::make_node<dungeon_stage>(in_not_built.count(in_id) == 0);
    });
  }
  std::shared_ptr<sel::dungeon_select> open(const std::any& in_arg = {}) {
    return open_kind<sel::dungeon_select>(popup_enums::POPUP_DUNGEON_SELECT, in_arg);
  }
  void tap_tab(const sel::dungeon_select& in_w, int in_tab) {
    auto* t = dynamic_cast<ui::common::tab::tab_btn_abstract*>(in_w.tabs()->get_item(in_tab));
    ASSERT_TRUE(t);
    tap(*t);
  }
  static int current(const sel::dungeon_select& in_w) { return in_w.current_page() ? in_w.current_page()->type() : -1; }
  template <class Item>
  static std::vector<std::shared_ptr<Item>> cards(const sel::dungeon_select& in_w, int in_page) {
    std::vector<std::shared_ptr<Item>> out;
    auto p = std::dynamic_pointer_cast<sel::list_page_abstract>(in_w.page(in_page));
    if (!p || !p->list()) return out;
    for (std::size_t i = 0; i < p->list()->item_count(); ++i)
      out.push_back(std::dynamic_pointer_cast<Item>(p->list()->get_item(static_cast<int>(i))));
    return out;
  }
  // The card of in_dungeon on the page; null when the page holds none. The pages' cards in
  // their order are pinned once, in tabs_switch_pages_and_refill_the_same_cards.
  template <class Item>
  static std::shared_ptr<Item> card_of(const sel::dungeon_select& in_w, int in_page, int32_t in_dungeon) {
    for (auto& c : cards<Item>(in_w, in_page))
      if (c && c->dungeon_index() == in_dungeon) return c;
    return nullptr;
  }
  // Each card of the page's list in its order, brought where its list shows it first: the list
  // recycles a few card sprites, so a card past them is built only once the list has moved (as
  // a drag moves it).
  template <class Item>
  std::vector<std::shared_ptr<Item>> shown_cards(const sel::dungeon_select& in_w, int in_page) {
    std::vector<std::shared_ptr<Item>> out;
    auto p = std::dynamic_pointer_cast<sel::list_page_abstract>(in_w.page(in_page));
    if (!p || !p->list()) return out;
    const auto rows = p->list();
    for (auto& c : cards<Item>(in_w, in_page)) {
      int moves = 0;
      for (; c && !c->sprite() && moves < 100; ++moves)
        if (rows->move(-50, 0) == ::vesk::ui::gpu::visual_component::RESULT_END) break;
      if (moves > 0) run(100);
      out.push_back(c);
    }
    return out;
  }
  static void set_best(int in_stage) {
    dungeon_info_manager::getInstance().get_item(20)->reset_stage(in_stage, in_stage, in_stage);
  }
  int curtains_ = 0;
};

TEST_F(dungeon_select_popup, opens_on_the_requested_tab_and_only_there) {
  struct row {
    std::any arg;
    int page;
    const char* png;
  };
  const row rows[] = {{std::any(), 0, "dungeon_select_tower.png"},
                      {std::any(1), 1, "dungeon_select_normal.png"},
                      {std::any(2), 2, "dungeon_select_special.png"},
                      {std::any(3), 3, "dungeon_select_expedition.png"},
                      {std::any(-1), 0, nullptr},
                      {std::any(7), -1, nullptr}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.page);
    auto w = open(r.arg);
    EXPECT_EQ(current(*w), r.page);
    EXPECT_EQ(w->tabs()->select_type(), r.page);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(w->page(p)->visible(), p == r.page) << p;
    if (r.png) {
      EXPECT_TRUE(capture(r.png));
    }
    if (r.page == -1) {
      tap_tab(*w, 1);
      EXPECT_EQ(current(*w), 1) << "a tap still selects a tab";
    }
    tap(*w->btn_close()->btn());
    run(700);
    EXPECT_TRUE(gone(w));
  }
  // Each opening is a new window: what the last one showed is not remembered.
  auto w = open();
  EXPECT_EQ(current(*w), 0);
  back_key();
  run(700);
  EXPECT_TRUE(gone(w));
}

// The lobby keeps the currency bar up while the window opens over it: the bar goes
// under the window's backdrop, so nothing of it covers the window (its close button
// first) and the close button takes its tap.
TEST_F(dungeon_select_popup, the_currency_bar_covers_nothing_of_the_window) {
  auto w = open(1);
  const auto bare = platform::capture_pixels(*stage_);
  auto& pm = popup_manager::getInstance();
  pm.show(popup_enums::POPUP_STAT);
  run(20);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(pm.get_popup(popup_enums::POPUP_STAT));
  ASSERT_TRUE(bar && bar->is_visible_bar());
  EXPECT_TRUE(capture("dungeon_select_with_bar.png"));
  const auto with_bar = platform::capture_pixels(*stage_);
  const auto frame = w->group()->get_bounds(stage_.get());
  int changed = 0;
  for (int y = static_cast<int>(frame.y); y < static_cast<int>(frame.bottom()); ++y)
    for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.right()); ++x)
      if (bare.at(x, y) != with_bar.at(x, y)) ++changed;
  EXPECT_EQ(changed, 0) << "the bar lies over the window";
  tap(*w->btn_close()->btn());
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_FALSE(bar->is_covered());
}

TEST_F(dungeon_select_popup, tabs_switch_pages_and_refill_the_same_cards) {
  auto w = open();
  const int clicks = effect_plays();
  tap_tab(*w, 0);
  EXPECT_EQ(effect_plays(), clicks) << "the selected tab is disabled";
  tap_tab(*w, 1);
  EXPECT_EQ(effect_plays(), clicks + 1);
  EXPECT_FALSE(w->page(0)->visible());
  EXPECT_TRUE(w->page(1)->visible());
  // The normal dungeons' cards in their order; a new card joins this list at its place.
  auto normal = cards<sel::dungeon_normal::list::item>(*w, 1);
  std::vector<int> dungeons;
  for (auto& c : normal) dungeons.push_back(c->dungeon_index());
  ASSERT_EQ(dungeons, (std::vector<int>{25, 27, 23, 26}));
  const int before = normal[0]->refresh_count();
  tap_tab(*w, 2);
  tap_tab(*w, 1);
  auto again = cards<sel::dungeon_normal::list::item>(*w, 1);
  ASSERT_EQ(again.size(), normal.size());
  EXPECT_EQ(again[0], normal[0]) << "cards are reused";
  EXPECT_GT(again[0]->refresh_count(), before);

  // The registered side-dungeon cards in their order, each card's inside made for its
  // dungeon: the time attack's, then the bolteron tower's. A new side dungeon's card joins
  // this list at the place its order gives it.
  auto special = cards<sel::dungeon_special::list::item>(*w, 2);
  std::vector<int> special_dungeons;
  for (auto& c : special) {
    ASSERT_TRUE(c && c->contents());
    EXPECT_EQ(c->contents()->dungeon_index(), c->dungeon_index());
    special_dungeons.push_back(c->dungeon_index());
  }
  ASSERT_EQ(special_dungeons, (std::vector<int>{33, 31}));
  // The tower's card counts in the words of the tower's own screen (its HUD reads
  // "Lv.1/Lv.50"), not in stages.
  ASSERT_TRUE(special[1]->contents()->txt_best());
  EXPECT_EQ(special[1]->contents()->txt_best()->text(), "최고 기록 Lv.1/Lv.50");
  tap_tab(*w, 3);
  // The expeditions' cards in their order; a new card joins this list at its place.
  auto expeditions = cards<sel::expedition::list::item>(*w, 3);
  std::vector<int> order;
  for (auto& c : expeditions) order.push_back(c->dungeon_index());
  EXPECT_EQ(order, (std::vector<int>{30, 29, 28, 32}));
}

// Every card of a dungeon that keeps its own party shows that party; its first showing
// gives a non-expedition dungeon a copy of the main party, and the card's button opens
// the dungeon party window of that dungeon.
TEST_F(dungeon_select_popup, every_card_shows_its_dungeons_party_and_opens_its_party_window) {
  auto* main = obj::pet::logic::party_info::pet_party_info_manager::getInstance().get_party_data();
  ASSERT_TRUE(main && main->size() >= 2);
  (*main)[0] = 3;
  (*main)[1] = 5;
  auto w = open();
  namespace po = contents::dungeon::ui::dungeon_select::obj::party_overview;
  struct seen {
    int dungeon;
    std::shared_ptr<po::party_overview> party;
  };
  std::vector<seen> shown;
  tap_tab(*w, 1);
  for (auto& c : shown_cards<sel::dungeon_normal::list::item>(*w, 1)) shown.push_back({c->dungeon_index(), c->party()});
  tap_tab(*w, 2);
  for (auto& c : cards<sel::dungeon_special::list::item>(*w, 2))
    shown.push_back({c->contents()->dungeon_index(), c->contents()->party()});
  tap_tab(*w, 3);
  for (auto& c : shown_cards<sel::expedition::list::item>(*w, 3)) shown.push_back({c->dungeon_index(), c->party()});
  EXPECT_TRUE(capture("dungeon_select_expedition_party.png"));
  auto& records = dungeon_info_manager::getInstance();
  std::set<int> dungeons;
  for (const auto& s : shown) {
    SCOPED_TRACE(s.dungeon);
    EXPECT_TRUE(dungeons.insert(s.dungeon).second) << "two cards of one dungeon";
    ASSERT_TRUE(s.party);
    EXPECT_EQ(s.party->dungeon_index(), s.dungeon);
    const auto* own = records.get_party_data(s.dungeon);
    ASSERT_TRUE(own);
    const bool expedition = common_lib::stage::stage_manager::is_dungeon_expedition(s.dungeon);
    EXPECT_EQ((*own)[0], expedition ? -1 : 3);
    EXPECT_EQ((*own)[1], expedition ? -1 : 5);
    EXPECT_TRUE(records.get_item(s.dungeon)->did_set_party());
    const auto& items = s.party->slots()->items();
    ASSERT_GE(items.size(), 5u);
    EXPECT_EQ(items[0]->pet_index(), expedition ? -1 : 3);
    ASSERT_TRUE(s.party->btn_change());
  }
  // The button of a card on the page shown opens that dungeon's party window, and so does
  // a tap on an empty slot of its party.
  auto cave = std::find_if(shown.begin(), shown.end(), [](const seen& in_s) { return in_s.dungeon == 29; });
  ASSERT_NE(cave, shown.end());
  for (const bool by_slot : {true, false}) {
    SCOPED_TRACE(by_slot ? "empty slot" : "button");
    if (by_slot) {
      const auto& slot = cave->party->slots()->items()[0];
      ASSERT_EQ(slot->pet_index(), -1);
      tap(*slot);
    } else {
      tap(*cave->party->btn_change()->btn());
    }
    run(700);
    auto party_window = std::dynamic_pointer_cast<contents::pet::pet_manage_dungeon::pet_manage_dungeon>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_PET_MANAGE_DUNGEON));
    ASSERT_TRUE(party_window && popup_manager::getInstance().is_show(popup_enums::POPUP_PET_MANAGE_DUNGEON));
    EXPECT_EQ(party_window->dungeon_index(), 29);
    (void)popup_manager::getInstance().hide(popup_enums::POPUP_PET_MANAGE_DUNGEON);
    run(700);
  }
}

TEST_F(dungeon_select_popup, pool_answers_refresh_the_normal_cards_only_while_shown) {
  auto w = open(1);
  auto page = std::dynamic_pointer_cast<sel::dungeon_normal::dungeon_select_dungeon_normal>(w->page(1));
  ASSERT_TRUE(page);
  auto card = cards<sel::dungeon_normal::list::item>(*w, 1).at(0);
  const int shown = card->refresh_count();
  ASSERT_TRUE(dungeon_cooltime_manager::getInstance().set_info(2, 5, 100));
  EXPECT_EQ(card->refresh_count(), shown + 1);
  EXPECT_TRUE(page->counter()->countdown()->is_running());
  EXPECT_TRUE(page->txt_note()->visible()) << "offline: the note in place of the counter";
  EXPECT_FALSE(page->counter()->visible());
  tap_tab(*w, 0);
  EXPECT_FALSE(page->counter()->countdown()->is_running()) << "hiding the page stops the countdown";
  ASSERT_TRUE(dungeon_cooltime_manager::getInstance().set_info(3, 5, 100));
  EXPECT_EQ(card->refresh_count(), shown + 1);
}

TEST_F(dungeon_select_popup, the_tower_opens_strictly_above_its_entry_level) {
  set_best(200);
  auto w = open();
  auto tower = std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(0));
  ASSERT_TRUE(tower && tower->btn_enter());
  EXPECT_FLOAT_EQ(tower->btn_enter()->alpha(), 0.5F);
  EXPECT_TRUE(tower->txt_condition()->visible());
  EXPECT_NE(tower->txt_condition()->text().find("200"), std::string::npos);
  tap(*tower->btn_enter()->btn());
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON)) << "the refusal";
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_SELECT));
  EXPECT_EQ(curtains_, 0);
  popup_manager::getInstance().hide_all();
  run(700);

  set_best(201);
  w = open();
  tower = std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(0));
  EXPECT_FLOAT_EQ(tower->btn_enter()->alpha(), 1.0F);
  EXPECT_FALSE(tower->txt_condition()->visible());
  EXPECT_EQ(tower->btn_enter()->text(), "1층 도전");
  tower->on_enter();
  tower->on_enter();
  EXPECT_EQ(curtains_, 1) << "one run for two taps";
  EXPECT_EQ(logic::game::game_manager::getInstance().game_type(), 3);
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(dungeon_select_popup, the_expeditions_page_speeds_up_the_timer_and_refreshes_one_dungeons_card) {
  std::vector<double> periods;
  int plays = 0;
  auto& expeditions = test::fake<test::fake_expedition>();
  expeditions.on_start_timer = [&periods](double in_period) {
    periods.push_back(in_period);
    return true;
  };
  expeditions.on_play_background = [&plays] { return ++plays > 0; };
  auto w = open(3);
  EXPECT_EQ(periods, (std::vector<double>{1}));
  EXPECT_EQ(plays, 1);
  auto list = cards<sel::expedition::list::item>(*w, 3);
  auto cave = card_of<sel::expedition::list::item>(*w, 3, 29);
  ASSERT_TRUE(cave);
  ASSERT_GE(list.size(), 2u) << "the cave's card and another";
  std::vector<int> before;
  for (auto& c : list) before.push_back(c->refresh_count());
  const int cave_before = cave->refresh_count();
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  (void)pets.dispatch_refresh_party(29, 0);
  (void)pets.dispatch_refresh_party(-1, 0);
  for (std::size_t i = 0; i < list.size(); ++i)
    EXPECT_EQ(list[i]->refresh_count(), before[i] + (list[i]->dungeon_index() == 29 ? 1 : 0)) << i;
  tap_tab(*w, 0);
  EXPECT_EQ(periods, (std::vector<double>{1, 60}));
  (void)pets.dispatch_refresh_party(29, 0);
  EXPECT_EQ(cave->refresh_count(), cave_before + 1) << "not heard while hidden";
  tap_tab(*w, 3);
  tap(*w->btn_close()->btn());
  run(700);
  ASSERT_TRUE(gone(w));
  EXPECT_EQ(periods.back(), 60) << "closing puts the timer back";
}

TEST_F(dungeon_select_popup, a_normal_card_enters_after_the_paid_entry_is_confirmed) {
  test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t in_goods) {
    return in_goods == 28 ? std::optional(std::make_pair(1, 200.0)) : std::nullopt;
  };
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  // The dragon is cleared: its card plays the replays.
  dungeon_info_manager::getInstance().get_item(23)->reset_stage(2, 2, 2);
  auto w = open(1);
  auto fire_mountain = card_of<sel::dungeon_normal::list::item>(*w, 1, 25);
  auto boss = card_of<sel::dungeon_normal::list::item>(*w, 1, 27);
  ASSERT_TRUE(fire_mountain && boss);
  // The fire mountain below its entry level: the refusal, no confirmation.
  fire_mountain->on_enter();
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
  run(700);
  // The boss dungeon above its entry level: offline no free entry counts, so its enter
  // asks to pay.
  set_best(5000);
  ASSERT_TRUE(boss->refresh());
  EXPECT_TRUE(boss->btn_direct()->visible());
  EXPECT_EQ(boss->btn_direct()->price_text(), "200");
  tap(*boss->btn_direct()->btn()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->txt_title()->text(), dungeon_info_manager::getInstance().get_name(27));
  EXPECT_EQ(curtains_, 0);
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_EQ(curtains_, 1);
  EXPECT_TRUE(gone(w));
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().star_stone(), 500) << "the dungeon's intro pays";
}

// Offline the dragon hunt's and the trial's cards play their replays like every other paid
// entry: no free entry counts, so the card asks to pay, tests the fee and enters its game
// type under the curtain; the run's intro pays.
TEST_F(dungeon_select_popup, the_dragon_and_trial_cards_play_their_replays_offline_after_the_fee_test) {
  test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t in_goods) {
    return in_goods == 28 ? std::optional(std::make_pair(1, 200.0)) : std::nullopt;
  };
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  set_best(5000);
  struct card_case {
    int32_t dungeon;
    int game_type;
    bool direct;  // the direct-entry button, else the enter button
  };
  const card_case cases[] = {{23, 1, false}, {23, 1, true}, {26, 5, false}, {26, 5, true}};
  int curtains = 0;
  for (const card_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dungeon << (c.direct ? " direct" : " enter"));
    dungeon_info_manager::getInstance().get_item(c.dungeon)->reset_stage(4, 4, 4);
    logic::game::game_manager::getInstance().set_game_type(0);
    auto w = open(1);
    auto card = card_of<sel::dungeon_normal::list::item>(*w, 1, c.dungeon);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->btn_direct()->visible());
    if (c.direct)
      tap(*card->btn_direct()->btn()->btn());
    else
      card->on_enter();
    run(700);
    auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        registered(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(confirm && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_EQ(confirm->txt_title()->text(), dungeon_info_manager::getInstance().get_name(c.dungeon));
    EXPECT_EQ(curtains_, curtains);
    tap(*confirm->btn_action()->btn());
    run(700);
    EXPECT_EQ(curtains_, ++curtains);
    EXPECT_EQ(logic::game::game_manager::getInstance().game_type(), c.game_type);
    EXPECT_TRUE(gone(w));
    EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().star_stone(), 500) << "the run's intro pays";
    popup_manager::getInstance().hide_all();
    run(700);
  }
}

TEST_F(dungeon_select_popup, the_dragon_card_plays_only_replays_once_the_dragon_is_cleared) {
  test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t in_goods) {
    return in_goods == 28 ? std::optional(std::make_pair(1, 200.0)) : std::nullopt;
  };
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  auto w = open(1);
  auto dragon = card_of<sel::dungeon_normal::list::item>(*w, 1, 23);
  ASSERT_TRUE(dragon);
  // The first hunt belongs to the dragon stone: the card says so, and neither asks to
  // pay nor enters.
  EXPECT_NE(dragon->txt_condition()->text().find("드래곤 스톤"), std::string::npos) << dragon->txt_condition()->text();
  EXPECT_FALSE(dragon->btn_direct()->visible());
  dragon->on_direct_enter();
  dragon->on_enter();
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(curtains_, 0);
  EXPECT_FALSE(gone(w));
}

TEST_F(dungeon_select_popup, the_trial_card_plays_only_replays_once_the_trial_is_cleared) {
  test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t in_goods) {
    return in_goods == 28 ? std::optional(std::make_pair(1, 200.0)) : std::nullopt;
  };
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  set_best(5000);
  auto w = open(1);
  auto trial = card_of<sel::dungeon_normal::list::item>(*w, 1, 26);
  ASSERT_TRUE(trial);
  // The first trial belongs to the trial ready popup: the card says so, and neither asks
  // to pay nor enters.
  EXPECT_NE(trial->txt_condition()->text().find("시련"), std::string::npos) << trial->txt_condition()->text();
  EXPECT_FALSE(trial->btn_direct()->visible());
  trial->on_direct_enter();
  trial->on_enter();
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(curtains_, 0);
  popup_manager::getInstance().hide_all();
  run(700);
  // Cleared once: the card pays after the confirmation and enters game type 5.
  dungeon_info_manager::getInstance().get_item(26)->reset_stage(2, 2, 2);
  w = open(1);
  trial = card_of<sel::dungeon_normal::list::item>(*w, 1, 26);
  ASSERT_TRUE(trial);
  EXPECT_TRUE(trial->btn_direct()->visible());
  tap(*trial->btn_direct()->btn()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_EQ(curtains_, 1);
  EXPECT_EQ(logic::game::game_manager::getInstance().game_type(), 5);
}

// The time attack's paid entry asks once however often the card is tapped, and the yes
// leaves for the run.
TEST_F(dungeon_select_popup, the_time_attack_asks_for_its_paid_entry_once) {
  int asked = 0;
  test::fake<test::fake_shop>().on_calc_product_cost_info = [&asked](int32_t in_goods) {
    ++asked;
    return in_goods == 28 ? std::optional(std::make_pair(1, 200.0)) : std::nullopt;
  };
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  set_best(5000);
  auto& games = contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager::getInstance();
  while (games.free_count() > 0) ASSERT_TRUE(games.free_count_sub());
  const std::vector<int32_t> party = {1};
  ASSERT_TRUE(dungeon_info_manager::getInstance().get_item(33)->copy_party_data(&party));
  auto w = open(2);
  sel::dungeon_special::list::contents::contents_abstract* card = nullptr;
  for (const auto& c : cards<sel::dungeon_special::list::item>(*w, 2))
    if (c && c->contents() && c->contents()->dungeon_index() == 33) card = c->contents().get();
  ASSERT_TRUE(card && card->btn_enter());
  tap(*card->btn_enter()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  const int asked_once = asked;
  card->on_enter();
  run(700);
  EXPECT_EQ(asked, asked_once) << "no second confirmation";
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_EQ(curtains_, 1);
  EXPECT_EQ(logic::game::game_manager::getInstance().game_type(), 12);
}

TEST_F(dungeon_select_popup, a_card_whose_stage_is_not_built_says_so_and_never_leaves) {
  test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t in_goods) {
    return in_goods == 28 ? std::optional(std::make_pair(1, 200.0)) : std::nullopt;
  };
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(500, "", false));
  set_best(5000);  // every dungeon above its entry level
  use_stages({23, 24, 33});
  // The trial cleared once: its card plays replays.
  dungeon_info_manager::getInstance().get_item(26)->reset_stage(2, 2, 2);
  const int type_before = logic::game::game_manager::getInstance().game_type();
  const std::string not_open = "준비 중입니다.";
  auto notices = [] {
    return popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE) ||
           popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE) != nullptr;
  };
  auto w = open(1);
  auto dragon = card_of<sel::dungeon_normal::list::item>(*w, 1, 23);
  auto trial = card_of<sel::dungeon_normal::list::item>(*w, 1, 26);
  ASSERT_TRUE(dragon && trial);
  ASSERT_TRUE(dragon->btn_enter());
  EXPECT_EQ(dragon->btn_enter()->text(), not_open);
  EXPECT_FLOAT_EQ(dragon->btn_enter()->alpha(), 0.5F);
  EXPECT_FALSE(dragon->btn_direct()->visible()) << "no paid way into it either";
  dragon->on_enter();
  dragon->on_direct_enter();
  run(700);
  EXPECT_TRUE(notices()) << "the not-open-yet notice";
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(curtains_, 0);
  // A built neighbour still offers its paid entry.
  EXPECT_TRUE(trial->btn_direct()->visible());
  popup_manager::getInstance().hide_all();
  run(700);

  // The tower's page and the time attack's card.
  w = open();
  auto tower = std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(0));
  ASSERT_TRUE(tower && tower->btn_enter());
  EXPECT_EQ(tower->btn_enter()->text(), not_open);
  tower->on_enter();
  EXPECT_EQ(curtains_, 0);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_SELECT));
  tap_tab(*w, 2);
  run(700);
  // With a pet in its party and no free game left, the time attack asks for no payment
  // either: it is not open.
  while (contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager::getInstance().free_count() >
         0)
    ASSERT_TRUE(contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager::getInstance()
                    .free_count_sub());
  bool saw_time_attack = false;
  for (const auto& card : cards<sel::dungeon_special::list::item>(*w, 2)) {
    auto* c = card ? card->contents().get() : nullptr;
    if (!c || c->dungeon_index() != 33) continue;
    saw_time_attack = true;
    const std::vector<int32_t> party = {1};
    ASSERT_TRUE(dungeon_info_manager::getInstance().get_item(33)->copy_party_data(&party));
    ASSERT_TRUE(c->btn_enter());
    EXPECT_EQ(c->btn_enter()->text(), not_open);
    c->on_enter();
  }
  EXPECT_TRUE(saw_time_attack);
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(curtains_, 0);
  EXPECT_EQ(logic::game::game_manager::getInstance().game_type(), type_before) << "no game type chosen";
}

}  // namespace
}  // namespace vesk::popups_test

namespace vesk::popups_test {
namespace {

// The tower page with stored berries: the box's title tab, description, rows and take
// button stand clear of each other and of the page, and each row's icon stays left of its
// amount.
TEST_F(dungeon_select_popup, the_berry_box_keeps_its_icons_and_texts_apart) {
  auto& berries = contents::berry::api::store();
  ASSERT_TRUE(berries.add(4, 0.02));
  ASSERT_TRUE(berries.add(0, 0.01));
  auto w = open();
  auto tower = std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(0));
  ASSERT_TRUE(tower && tower->berries());
  run(700);
  auto boxes = vesk::test::layout_boxes(*tower, tower.get());
  auto list = tower->berries()->list_obj()->get_list();
  ASSERT_EQ(list->info_index(), 2u);
  for (unsigned i = 0; i < list->info_index(); ++i) {
    auto row =
        std::dynamic_pointer_cast<sel::infinity_tower::berry_inven::list::item>(list->get_item(static_cast<int>(i)));
    ASSERT_TRUE(row && row->icon());
    boxes.push_back({"berry icon " + std::to_string(i), row->icon()->get_bounds(tower.get()), row->icon().get()});
  }
  EXPECT_EQ(vesk::test::layout_overlaps(boxes), std::vector<std::string>{});
  EXPECT_TRUE(capture("dungeon_select_tower_berries.png"));
}

// A row of the tower page's berry box opens the berry window for its berry; eating it
// there takes it out of the box.
TEST_F(dungeon_select_popup, a_berry_row_opens_the_berry_window_which_eats_that_berry) {
  auto& berries = contents::berry::api::store();
  ASSERT_TRUE(berries.add(4, 0.02));
  ASSERT_TRUE(berries.add(0, 0.01));
  auto w = open();
  auto tower = std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(0));
  ASSERT_TRUE(tower && tower->berries());
  run(700);
  auto list = tower->berries()->list_obj()->get_list();
  ASSERT_EQ(list->info_index(), 2u);
  // The box lists by stat: the attack berry (inventory index 1) first.
  auto row = std::dynamic_pointer_cast<sel::infinity_tower::berry_inven::list::item>(list->get_item(0));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->data().index, 1);
  ASSERT_TRUE(row->sprite());
  tap(*row->sprite());
  run(700);
  auto brief = std::dynamic_pointer_cast<contents::berry::ui::berry_brief::berry_brief>(
      registered(popup_enums::POPUP_BERRY_BRIEF));
  ASSERT_TRUE(brief && !gone(brief));
  EXPECT_EQ(brief->index(), 1);
  EXPECT_EQ(brief->txt_name()->text(), "베리");
  EXPECT_NE(brief->txt_desc()->text().find("1%"), std::string::npos) << brief->txt_desc()->text();
  EXPECT_TRUE(capture("berry_brief.png"));

  tap(*brief->btn_take()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm && !gone(confirm));
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_TRUE(gone(brief));
  const auto left = berries.entries();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].type, 4) << "the hp berry stays";
  EXPECT_EQ(list->info_index(), 1u) << "the box follows the store";

  // A berry index that is no longer stored closes the window at once.
  ASSERT_TRUE(popup_manager::getInstance().show(popup_enums::POPUP_BERRY_BRIEF, std::any(int{1})));
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_BERRY_BRIEF));
}

// The party buttons of the tower and of the special cards open the party window through the
// window's joins, given the dungeon of the box tapped (not of the card the join answers
// for); a box no window joins opens nothing.
TEST_F(dungeon_select_popup, the_tower_and_special_party_buttons_open_their_dungeons_party_window_through_the_joins) {
  using contents::pet::pet_manage_dungeon::pet_manage_dungeon;
  auto& popups = popup_manager::getInstance();
  const auto party_of_tap = [&](const platform::display_object& in_button) {
    tap(in_button);
    run(700);
    auto shown = std::dynamic_pointer_cast<pet_manage_dungeon>(popups.get_popup(popup_enums::POPUP_PET_MANAGE_DUNGEON));
    const int32_t dungeon =
        shown && popups.is_show(popup_enums::POPUP_PET_MANAGE_DUNGEON) ? shown->dungeon_index() : -1;
    (void)popups.hide(popup_enums::POPUP_PET_MANAGE_DUNGEON);
    run(700);
    return dungeon;
  };
  auto w = open();
  auto tower = std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(0));
  ASSERT_TRUE(tower && tower->party() && tower->party()->btn_change());
  EXPECT_EQ(party_of_tap(*tower->party()->btn_change()->btn()),
            common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER);

  tap_tab(*w, 2);
  run(700);
  const auto specials = shown_cards<sel::dungeon_special::list::item>(*w, 2);
  ASSERT_GE(specials.size(), 2u);
  for (const auto& card : specials) {
    ASSERT_TRUE(card && card->contents() && card->contents()->party() && card->contents()->party()->btn_change());
    SCOPED_TRACE(card->dungeon_index());
    EXPECT_EQ(party_of_tap(*card->contents()->party()->btn_change()->btn()), card->contents()->dungeon_index());
  }

  const int32_t last = specials.back()->contents()->dungeon_index();
  auto unjoined = sel::obj::party_overview::party_overview::create(last, nullptr, "", {});
  unjoined->set_join(sel::dungeon_special::list::contents::contents_abstract::PARTY_JOIN);
  unjoined->on_change_party();
  run(700);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_PET_MANAGE_DUNGEON));
  unjoined->dispose();
}
}  // namespace
}  // namespace vesk::popups_test
