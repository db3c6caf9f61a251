// The PvP window (125) opened from the lobby's PvP menu with the real installers and no
// network: its tabs, the arena's record, free entries and enter buttons, the entry road's
// refusals, the shop and reset tabs with their blood-tear balance and popup 131.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/api/party_screens.h"
#include "contents/equipment/ui/hero/hero_manage/hero_manage.h"
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/shop_data/pvp_shop_data.h"
#include "contents/pvp/ui/pvp_select/obj/blood_tear_tab.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/btn_direct_enter.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/free_count/free_count.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/hero_setting.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_part.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/pvp_select_pvp_normal.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/tab/tab_list.h"
#include "contents/pvp/ui/pvp_select/pvp_select.h"
#include "contents/pvp/ui/pvp_select/pvp_shop/list/item.h"
#include "contents/pvp/ui/pvp_select/pvp_tower/pvp_select_pvp_tower.h"
#include "contents/pvp/ui/pvp_select/reset_obj/list/item.h"
#include "contents/pvp/ui/pvp_select/tab/tab_list.h"
#include "logic/game/game_enum.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "support/popups_fixture.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/common/blood_tear/btn_buy.h"
#include "ui/common/list_obj.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/blood_tear_detail/blood_tear_detail.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::pvp::logic::pvp_connect_manager;
using contents::pvp::logic::pvp_manager;
using contents::pvp::logic::cooltime::pvp_cooltime_manager;
using logic::user::user_data;
using ui::popup::gpu::popup_manager;
namespace pvp_sel = contents::pvp::ui::pvp_select;

class arena_window : public popups_fixture {
 public:
  void SetUp() override {
    popups_fixture::SetUp();
    pvp_manager::getInstance().reset();
    pvp_cooltime_manager::getInstance().clear();
    pvp_connect_manager::getInstance().clear();
    user_data::getInstance().set_uid("u42");
    user_data::getInstance().set_platform_user_id("local-1");
    user_data::getInstance().set_platform_user_name("베스크팬");
    listen_hub(logic::game::game_enum::EVENT_PVP_NOT_ENABLE);
  }
  void TearDown() override {
    if (menu_) menu_->dispose();
    menu_.reset();
    popup_manager::getInstance().hide_all();
    run(0);
    pvp_manager::getInstance().reset();
    pvp_cooltime_manager::getInstance().clear();
    popups_fixture::TearDown();
  }
  // Opens the window the way the player does: the lobby's PvP menu.
  std::shared_ptr<pvp_sel::pvp_select> open_from_menu() {
    using common_lib::menu::menu_enum;
    menu_ = stages::world::game_ui::menu::menu_factory::make(menu_enum::TYPE_PVP,
                                                             platform::placeholder::make_atlas("outgame"));
    EXPECT_TRUE(menu_ && menu_->btn());
    if (!menu_ || !menu_->btn()) return nullptr;
    stage_->add_child(menu_);
    tap(*menu_->btn());
    run(0);
    auto w = std::dynamic_pointer_cast<pvp_sel::pvp_select>(registered(popup_enums::POPUP_PVP_SELECT));
    EXPECT_TRUE(w) << "the PvP menu opens the PvP window";
    run(700);
    return w;
  }
  static std::shared_ptr<pvp_sel::pvp_normal::pvp_select_pvp_normal> arena(
      const std::shared_ptr<pvp_sel::pvp_select>& in_w) {
    return std::dynamic_pointer_cast<pvp_sel::pvp_normal::pvp_select_pvp_normal>(
        in_w->part(pvp_sel::tab::tab_list::TAB_PVP_NORMAL));
  }
  void select(const std::shared_ptr<pvp_sel::pvp_select>& in_w, int in_tab) {
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(in_w->tabs()->get_item(in_tab));
    ASSERT_TRUE(tab);
    tap(*tab);
    run(100);
  }
  template <class T>
  static std::shared_ptr<T> row(const std::shared_ptr<ui::common::list_obj>& in_holder, int in_index) {
    return std::dynamic_pointer_cast<T>(in_holder->get_list()->get_item(in_index));
  }
  static unsigned rows(const std::shared_ptr<ui::common::list_obj>& in_holder) {
    return in_holder->get_list()->info_index();
  }
  std::shared_ptr<ui::popups::common_confirm::common_confirm> confirm() {
    run(700);
    auto box = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
    return box && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM) ? box : nullptr;
  }

  // The text of the plain message popup on show, or "".
  static std::string network_message() {
    auto box = std::dynamic_pointer_cast<ui::popups::common::common_popup>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON));
    return box && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON) ? box->txt_desc()->text() : "";
  }

  std::shared_ptr<stages::world::game_ui::menu::menu_abstract> menu_;
};

TEST_F(arena_window, the_menu_opens_the_arena_with_its_ranking_and_no_way_to_the_tower) {
  auto w = open_from_menu();
  ASSERT_TRUE(w && w->current_part());
  EXPECT_EQ(w->current_part()->type(), pvp_sel::tab::tab_list::TAB_PVP_NORMAL);
  // Arena, shop and reset items, left to right; the tower's kind has no button.
  auto x_of = [&](int in_tab) {
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(w->tabs()->get_item(in_tab));
    return tab ? tab->x() : -1.0F;
  };
  EXPECT_EQ(w->tabs()->get_item(pvp_sel::tab::tab_list::TAB_PVP_TOWER), nullptr);
  EXPECT_LT(x_of(pvp_sel::tab::tab_list::TAB_PVP_NORMAL), x_of(pvp_sel::tab::tab_list::TAB_SHOP));
  EXPECT_LT(x_of(pvp_sel::tab::tab_list::TAB_SHOP), x_of(pvp_sel::tab::tab_list::TAB_RESET));
  auto tower = std::dynamic_pointer_cast<pvp_sel::pvp_tower::pvp_select_pvp_tower>(
      w->part(pvp_sel::tab::tab_list::TAB_PVP_TOWER));
  ASSERT_TRUE(tower);
  EXPECT_FALSE(tower->visible());
  EXPECT_FALSE(tower->current_sub_part()) << "the tower's sub tabs have no lists";
  auto a = arena(w);
  ASSERT_TRUE(a && a->current_sub_part());
  EXPECT_EQ(a->current_sub_part()->type(), pvp_sel::pvp_normal::tab::tab_list::TAB_RANKING);
  // Before the record arrives: all zeros, the attack count in red.
  EXPECT_EQ(a->txt_title()->text(), "아레나 <font color='#33FF00'>점수 0 (0위) 0승 0패</font>");
  EXPECT_EQ(a->txt_attack_desc()->text(), "시즌 보상을 받으려면 15회 공격하세요. <font color='#FF0000'>0</font>/15");
  EXPECT_EQ(a->txt_desc()->text(), "아레나는 온라인 상태에서만 이용할 수 있습니다.") << "offline, the arena says so";
  // The ranking holds nothing yet: its line says so.
  auto ranking = std::dynamic_pointer_cast<pvp_sel::pvp_normal::obj::paged_part>(a->current_sub_part());
  ASSERT_TRUE(ranking && ranking->txt_empty());
  EXPECT_TRUE(ranking->txt_empty()->visible());
  EXPECT_EQ(ranking->txt_empty()->text(), "아직 등록된 기록이 없습니다.");
  EXPECT_TRUE(capture("pvp_select_arena.png"));
  // So do the record and the hall of fame; the selected tab's mark keeps clear of its caption.
  for (int sub :
       {pvp_sel::pvp_normal::tab::tab_list::TAB_RECORD, pvp_sel::pvp_normal::tab::tab_list::TAB_HALL_OF_FAME}) {
    SCOPED_TRACE(sub);
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(a->tabs()->get_item(sub));
    ASSERT_TRUE(tab);
    tap(*tab);
    run(100);
    auto part = std::dynamic_pointer_cast<pvp_sel::pvp_normal::obj::paged_part>(a->current_sub_part());
    ASSERT_TRUE(part && part->txt_empty());
    EXPECT_TRUE(part->txt_empty()->visible());
    EXPECT_EQ(part->txt_empty()->text(), "아직 등록된 기록이 없습니다.");
  }
  EXPECT_TRUE(capture("pvp_select_hall_of_fame_empty.png"));
  // The heroine's portrait opens her PvP team screen.
  ASSERT_TRUE(a->hero_setting());
  EXPECT_TRUE(a->hero_setting()->on_touch());
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_HERO_MANAGE_PVP));
}

// The arena tab's buttons open their windows through the window's joins: the help, the
// heroine's PvP loadout (set 3) by the portrait's badge, and the lent party box's change button
// the party window of the arena's dungeon. The tower's tab, which no tab button shows, joins
// none; a portrait outside any window opens nothing.
TEST_F(arena_window, the_arena_tabs_buttons_open_their_windows_through_the_joins) {
  auto w = open_from_menu();
  ASSERT_TRUE(w);
  auto a = arena(w);
  ASSERT_TRUE(a && a->btn_help() && a->hero_setting() && a->party() && a->party()->change_button());
  const auto joined = [&](const char* in_name) {
    for (const auto& o : w->openers())
      if (o.name == in_name) return o.button();
    return std::shared_ptr<platform::display_object>();
  };
  for (const char* tower : {"tower_help", "tower_party"})
    EXPECT_EQ(std::count_if(w->openers().begin(), w->openers().end(), [&](const auto& o) { return o.name == tower; }),
              0)
        << tower;
  struct button_case {
    const char* join;
    std::shared_ptr<platform::display_object> button;
    unsigned opens;
  };
  const button_case cases[] = {
      {"arena_help", a->btn_help()->btn(), popup_enums::POPUP_PVP_HELP},
      {"arena_hero_setting", a->hero_setting()->badge(), popup_enums::POPUP_HERO_MANAGE_PVP},
      {"arena_party", a->party()->change_button(), popup_enums::POPUP_PET_MANAGE_DUNGEON},
  };
  auto& popups = popup_manager::getInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.join);
    EXPECT_EQ(joined(c.join).get(), c.button.get());
    EXPECT_FALSE(popups.is_show(c.opens));
    tap(*c.button);
    run(700);
    ASSERT_TRUE(popups.is_show(c.opens));
    if (auto hero = std::dynamic_pointer_cast<contents::equipment::ui::hero::hero_manage::hero_manage_pvp>(
            popups.get_popup(c.opens))) {
      EXPECT_EQ(hero->set_index(), 3);
    }
    if (auto party = std::dynamic_pointer_cast<contents::pet::pet_manage_dungeon::pet_manage_dungeon>(
            popups.get_popup(c.opens))) {
      EXPECT_EQ(party->dungeon_index(), a->dungeon_index());
    }
    popups.hide(c.opens);
    run(700);
  }
  auto loose = pvp_sel::pvp_normal::obj::hero_setting::create(nullptr);
  EXPECT_FALSE(loose->on_touch());
  run(700);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_HERO_MANAGE_PVP));
  loose->dispose();
}

TEST_F(arena_window, the_record_and_the_free_entries_fill_the_arena) {
  // The best main stage ever is above the arena's entry level.
  ASSERT_TRUE(logic::services::dungeons().set_current_stage(20, 30, false));
  auto w = open_from_menu();
  auto a = w ? arena(w) : nullptr;
  ASSERT_TRUE(a);
  struct record_row {
    int attack;
    const char* line;
  };
  auto& mine = pvp_manager::getInstance().my_info();
  mine.set_score(1234);
  mine.set_rank(56);
  mine.set_win(7);
  mine.set_lose(8);
  for (const auto& r : {record_row{14, "시즌 보상을 받으려면 15회 공격하세요. <font color='#FF0000'>14</font>/15"},
                        record_row{15, "시즌 보상을 받으려면 15회 공격하세요. <font color='#00FFFF'>15</font>/15"}}) {
    mine.set_attack(r.attack);
    ASSERT_TRUE(pvp_manager::getInstance().dispatch_refresh_my_info());
    EXPECT_EQ(a->txt_title()->text(), "아레나 <font color='#33FF00'>점수 1,234 (56위) 7승 8패</font>");
    EXPECT_EQ(a->txt_attack_desc()->text(), r.line);
  }
  // 2 of 5: five slots, the first two filled, and the countdown.
  auto& free = pvp_cooltime_manager::getInstance();
  ASSERT_TRUE(free.set_info(2, 5, 125));
  const auto& slots = a->free_count()->slots()->items();
  ASSERT_EQ(slots.size(), 5U);
  for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->is_normal(), i < 2) << i;
  EXPECT_FALSE(a->free_count()->visible()) << "offline the free entries are not shown";
  EXPECT_GT(slots[0]->x(), -1000.0F);
  EXPECT_LT(slots[0]->x(), slots[4]->x()) << "laid from right to left, the filled ones first";
  EXPECT_TRUE(a->free_count()->time()->visible());
  EXPECT_EQ(a->free_count()->time()->txt_time()->text(), "02:05");
  EXPECT_TRUE(a->btn_enter()->visible());
  EXPECT_FALSE(a->btn_direct_enter()->visible());
  run(3000);
  EXPECT_EQ(a->free_count()->time()->txt_time()->text(), "02:02");
  // 5 of 5: all filled, no countdown, the row moved right.
  const float row_x = a->free_count()->slots()->x();
  ASSERT_TRUE(free.set_info(5, 5, 0));
  EXPECT_FALSE(a->free_count()->time()->visible());
  EXPECT_GT(a->free_count()->slots()->x(), row_x);
  for (const auto& slot : a->free_count()->slots()->items()) EXPECT_TRUE(slot->is_normal());
  // None left: the paid entry with the price of product 28.
  ASSERT_TRUE(free.set_info(0, 5, 60));
  EXPECT_FALSE(a->btn_enter()->visible());
  EXPECT_TRUE(a->btn_direct_enter()->visible());
  EXPECT_EQ(a->btn_direct_enter()->txt_price()->text(), "200");
  // Hiding the arena stops the countdown.
  select(w, pvp_sel::tab::tab_list::TAB_SHOP);
  EXPECT_EQ(a->free_count()->time()->remain_sec(), 0);
}

TEST_F(arena_window, a_dimmed_or_offline_entry_is_refused_and_leaves_the_arena_ready) {
  auto w = open_from_menu();
  auto a = w ? arena(w) : nullptr;
  ASSERT_TRUE(a);
  // The best main stage is not above the entry level: the label says so at half opacity.
  EXPECT_EQ(a->btn_enter()->text(), "입장 불가");
  EXPECT_FLOAT_EQ(a->btn_enter()->alpha(), 0.5F);
  EXPECT_TRUE(a->btn_enter()->visible());
  EXPECT_FALSE(a->btn_direct_enter()->visible()) << "the paid entry does not show under the dimmed label";
  (void)user_data::getInstance().star_stone_add(500, "test", false);
  // No free entry can be used offline: every press asks for the paid entry, the dimmed
  // button's too.
  for (int round = 0; round < 2; ++round) {
    tap(*a->btn_enter()->btn());
    auto box = confirm();
    ASSERT_TRUE(box && box->btn_action()) << "round " << round;
    tap(*box->btn_action()->btn());
    run(700);
    // Nothing could be sent: the entry is refused like any other and the arena is ready.
    EXPECT_EQ(hub_count(logic::game::game_enum::EVENT_PVP_NOT_ENABLE), round + 1);
    EXPECT_FALSE(a->did_click());
    // With no game server set there is nothing to reconnect to: the plain message.
    run(700);
    EXPECT_EQ(network_message(), "서버에 연결되어 있어야 이용할 수 있습니다.");
    (void)popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
    run(700);
  }
  EXPECT_EQ(user_data::getInstance().star_stone(), 500) << "no fee without a fight";
}

TEST_F(arena_window, the_shop_lists_what_may_be_bought_and_shows_the_balance) {
  (void)user_data::getInstance().blood_tear_add(1234567, "test", false);
  auto w = open_from_menu();
  ASSERT_TRUE(w);
  select(w, pvp_sel::tab::tab_list::TAB_SHOP);
  auto shop = std::dynamic_pointer_cast<pvp_sel::obj::blood_tear_tab>(w->current_part());
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->select_tab(), 0);
  EXPECT_EQ(shop->blood_tear()->txt_count()->text(), "1,234,567");
  const std::vector<int> all = {0, 20, 1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 17, 7, 8, 9, 10, 11, 18, 19};
  ASSERT_EQ(rows(shop->list_holder()), all.size());
  std::map<int, int> named;
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto goods = row<pvp_sel::pvp_shop::list::item>(shop->list_holder(), static_cast<int>(i));
    ASSERT_TRUE(goods && goods->data());
    EXPECT_EQ(goods->data()->index(), all[i]) << i;
    // An artifact or a costume on show is named by its own name, never by a kind and a
    // number.
    const int kind = goods->data()->type();
    if (goods->txt_name() && (kind == vesk::contents::pvp::logic::pvp_enum::SHOP_TYPE_ARTIFACT ||
                              kind == vesk::contents::pvp::logic::pvp_enum::SHOP_TYPE_STYLING)) {
      const std::string name = goods->txt_name()->text();
      EXPECT_FALSE(name.empty()) << i;
      EXPECT_FALSE(std::regex_match(name, std::regex(".* [0-9]+"))) << i << " " << name;
      ++named[kind];
    }
  }
  EXPECT_GE(named[vesk::contents::pvp::logic::pvp_enum::SHOP_TYPE_ARTIFACT], 1);
  EXPECT_EQ(row<pvp_sel::pvp_shop::list::item>(shop->list_holder(), 0)->btn_buy()->txt_price()->text(), "13,000");
  EXPECT_TRUE(capture("pvp_select_shop.png"));
  auto* special = dynamic_cast<ui::common::tab::tab_btn_abstract*>(shop->tabs()->get_item(1));
  ASSERT_TRUE(special);
  tap(*special);
  EXPECT_EQ(rows(shop->list_holder()), 2U);
  // Offline a purchase pays nothing.
  EXPECT_FALSE(row<pvp_sel::pvp_shop::list::item>(shop->list_holder(), 0)->on_buy());
  EXPECT_EQ(user_data::getInstance().blood_tear(), 1234567);
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM)) << "no purchase question";
  EXPECT_EQ(network_message(), "서버에 연결되어 있어야 이용할 수 있습니다.");
  EXPECT_TRUE(capture("pvp_shop_offline.png"));
  (void)popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
  run(700);
  // The balance opens popup 131 with the same amount.
  tap(*shop->blood_tear()->img_bg());
  run(700);
  auto detail = std::dynamic_pointer_cast<ui::popups::blood_tear_detail::blood_tear_detail>(
      registered(popup_enums::POPUP_BLOOD_TEAR_DETAIL));
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->txt_have()->text(), "보유량: 1,234,567");
  EXPECT_TRUE(capture("blood_tear_detail.png"));
  ASSERT_TRUE(detail->btn_close());
  tap(*detail->btn_close()->btn());
  run(1000);
  EXPECT_TRUE(detail->did_click()) << "the close button takes the tap";
  EXPECT_TRUE(gone(detail));
}

TEST_F(arena_window, the_reset_items_lead_to_their_services_and_follow_the_balance) {
  (void)user_data::getInstance().blood_tear_add(5000, "test", false);
  auto w = open_from_menu();
  ASSERT_TRUE(w);
  select(w, pvp_sel::tab::tab_list::TAB_RESET);
  auto reset = std::dynamic_pointer_cast<pvp_sel::obj::blood_tear_tab>(w->current_part());
  ASSERT_TRUE(reset);
  using kinds = pvp_sel::reset_obj::list::item;
  auto kinds_shown = [&] {
    std::vector<int> out;
    for (unsigned i = 0; i < rows(reset->list_holder()); ++i)
      out.push_back(row<pvp_sel::reset_obj::list::item>(reset->list_holder(), static_cast<int>(i))->kind());
    return out;
  };
  EXPECT_EQ(kinds_shown(), (std::vector<int>{kinds::TYPE_PET_RESET, 0, 1, 2, 3, 4}));
  auto first = row<pvp_sel::reset_obj::list::item>(reset->list_holder(), 0);
  EXPECT_EQ(first->btn_buy()->txt_price()->text(), "15,000");
  EXPECT_EQ(reset->blood_tear()->txt_count()->text(), "5,000");
  EXPECT_TRUE(capture("pvp_select_reset.png"));
  // The trade's two pick boxes read as words, not as keys with a number.
  EXPECT_EQ(first->btn_slot(0)->text(), "첫 번째 용병");
  EXPECT_EQ(first->btn_slot(1)->text(), "두 번째 용병");
  // Before its picker opens (which lists nothing while no owned pet qualifies), the row
  // says what the swap needs and how many owned pets meet it.
  ASSERT_TRUE(first->txt_need() && first->txt_need()->visible());
  EXPECT_EQ(first->txt_need()->text(), "같은 성급 범위의 5성 용병\n두 명이 있어야 합니다.\n(가진 5성 용병 0명)");
  const uint32_t short_color = first->txt_need()->color();
  for (int32_t index : {1, 2}) {
    auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().add_item(index, false);
    ASSERT_TRUE(pet) << index;
    pet->set_star(5);
  }
  ASSERT_TRUE(first->refresh());
  EXPECT_EQ(first->txt_need()->text(), "같은 성급 범위의 5성 용병\n두 명이 있어야 합니다.\n(가진 5성 용병 2명)");
  EXPECT_NE(first->txt_need()->color(), short_color) << "no longer short";
  for (int kind : {0, 3}) {
    auto other = row<pvp_sel::reset_obj::list::item>(reset->list_holder(), kind + 1);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->txt_need() && other->txt_need()->visible()) << "only the pet reset says it";
  }
  // The pet reset's slot opens the trade pet list for that slot.
  ASSERT_TRUE(first->on_slot(0));
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_PET_CHOICE_FOR_TRADE));
  (void)popup_manager::getInstance().hide(popup_enums::POPUP_PET_CHOICE_FOR_TRADE);
  run(700);
  auto* snipers = dynamic_cast<ui::common::tab::tab_btn_abstract*>(reset->tabs()->get_item(3));
  ASSERT_TRUE(snipers);
  tap(*snipers);
  EXPECT_EQ(kinds_shown(), (std::vector<int>{kinds::TYPE_RING_SNIPER_SUMMON, kinds::TYPE_RING_SNIPER_CHOICE}));
  EXPECT_TRUE(row<pvp_sel::reset_obj::list::item>(reset->list_holder(), 1)->on_press());
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_EQUIPMENT_RING_SNIPER_CHOICE));
  (void)popup_manager::getInstance().hide(popup_enums::POPUP_EQUIPMENT_RING_SNIPER_CHOICE);
  run(700);
  auto* equipment = dynamic_cast<ui::common::tab::tab_btn_abstract*>(reset->tabs()->get_item(2));
  ASSERT_TRUE(equipment);
  tap(*equipment);
  EXPECT_EQ(kinds_shown(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(row<pvp_sel::reset_obj::list::item>(reset->list_holder(), 0)->on_press());
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_EQUIPMENT_RESET));
  // A reset paid in blood tears: the balance of the tab follows at once.
  ASSERT_TRUE(user_data::getInstance().blood_tear_sub(2500, "equipment reset"));
  EXPECT_EQ(reset->blood_tear()->txt_count()->text(), "2,500");
}

}  // namespace
}  // namespace vesk::popups_test
