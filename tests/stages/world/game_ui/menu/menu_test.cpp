// The lobby's menus: the window each kind opens, the tutorial step after it, the badge
// rules, the 60 s challenge timers, the two counters of the icon row and the platform
// menu's fold.
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/ids/declared_ids.h"
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/leaderboard/leaderboard_manager.h"
#include "platform/core/trace.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_achievement.h"
#include "stages/world/game_ui/menu/menu_challenge_abstract.h"
#include "stages/world/game_ui/menu/menu_counter_abstract.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "stages/world/game_ui/menu/menu_platform.h"
#include "stages/world/game_ui/menu/menu_ranking_platform.h"
#include "stages/world/game_ui/menu/menu_rebirth_buff.h"
#include "stages/world/game_ui/menu/menu_registry.h"
#include "stages/world/game_ui/menu/menu_reward_box.h"
#include "support/overlay_fixture.h"
#include "ui/common/alarm.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice.h"

namespace lobby_overlay_test {
namespace {

using vesk::common_lib::menu::menu_enum;
using vesk::stages::world::game_ui::menu::menu_abstract;
using vesk::stages::world::game_ui::menu::menu_factory;
using vesk::stages::world::game_ui::menu::menu_registry;
using E = menu_enum;

// The kind's name as its list or its program's declaration gives it (TYPE_HERO).
std::string kind_name(unsigned in_kind) {
  for (const auto& k : vesk::common_lib::ids::listed_and_declared<menu_enum>(menu_enum::kinds))
    if (k.id == in_kind) return k.name;
  return "menu kind " + std::to_string(in_kind);
}

class world_menu : public overlay_fixture {
 protected:
  std::shared_ptr<menu_abstract> make(unsigned in_type) {
    auto m = menu_factory::make(in_type, outgame());
    EXPECT_NE(m, nullptr) << in_type;
    if (m) display_->add_child(m);
    return m;
  }
  // Counts the hub's "icon_pos_refresh".
  int icon_pos_refreshes() const { return icon_pos_count_; }
  void watch_icon_pos() {
    icon_pos_ =
        vp::listen(vesk::logic::game::game_manager::getInstance(), vesk::logic::game::game_enum::EVENT_ICON_POS_REFRESH,
                   [this](const vp::common_event&) { ++icon_pos_count_; });
  }
  int icon_pos_count_ = 0;
  vp::listener_handle icon_pos_;
};

// Every registered menu, made by the factory, reports its kind, and its tap opens at most one
// window, one that no other menu opens. The menus whose tap opens none fold their sub-menus
// (the platform menu), reach the platform's own boards (achievements, leaderboards) or
// start the manual save; where this device opens no such board, the tap shows a toast,
// which is no window of the menu's own. A descriptor without its maker or its face (a menu
// with no button) fails here by the kind's name.
TEST_F(world_menu, each_kind_reports_its_id_and_its_tap_opens_its_own_window) {
  const std::set<unsigned> open_no_window = {E::TYPE_PLATFORM, E::TYPE_ACHIEVEMENT, E::TYPE_RANKING_PLATFORM,
                                             E::TYPE_SAVE};
  std::map<unsigned, unsigned> opener_of;
  for (const auto* d : menu_registry::all()) {
    SCOPED_TRACE(kind_name(d->kind));
    vesk::ui::popup::gpu::popup_manager::getInstance().clear();
    auto m = make(d->kind);
    ASSERT_TRUE(m) << "no maker (.make)";
    ASSERT_TRUE(m->btn()) << "no button: no face (.face) in the lobby's atlas";
    EXPECT_EQ(m->type(), static_cast<int>(d->kind));
    tap(*m->btn());
    std::vector<unsigned> opened;
    for (unsigned window : vesk::ui::popup::gpu::popup_factory::kind_ids())
      if (window != vesk::common_lib::popup::popup_enums::POPUP_NOTICE && popup_open(window)) opened.push_back(window);
    EXPECT_EQ(opened.size(), open_no_window.count(d->kind) ? 0u : 1u);
    for (unsigned window : opened)
      EXPECT_TRUE(opener_of.emplace(window, d->kind).second) << "window " << window << " opened by two menus";
    m = vp::dispose(m);
  }
  EXPECT_EQ(menu_factory::make(99, outgame()), nullptr);
}

TEST_F(world_menu, every_named_kind_has_one_registered_menu_and_a_missing_one_is_reported_by_name) {
  // The registry against the enum's own list: no kind without a menu, no menu without a kind.
  EXPECT_EQ(menu_registry::missing(), std::vector<std::string>{});
  ASSERT_EQ(menu_registry::all().size(), std::size(E::kinds));
  std::set<int> lobby_orders;
  std::set<std::pair<bool, int>> pause_cells;
  for (const auto* d : menu_registry::all()) {
    SCOPED_TRACE(kind_name(d->kind));
    const auto m = make(d->kind);
    ASSERT_NE(m, nullptr) << "no maker (.make)";
    EXPECT_EQ(m->type(), static_cast<int>(d->kind));
    EXPECT_EQ(d->lobby_order >= 0, d->lobby_spot != nullptr);
    if (d->lobby_order >= 0) {
      EXPECT_TRUE(lobby_orders.insert(d->lobby_order).second) << "one order per menu";
    }
  }
  for (bool bolteron : {false, true})
    for (const auto* d : menu_registry::pause(bolteron))
      EXPECT_TRUE(pause_cells.insert({bolteron, d->pause_place}).second) << "one menu per cell: " << d->kind;
  // A kind that nothing registered: no menu, and one warning naming it.
  auto trial = menu_registry::remove(E::TYPE_TRIAL);
  ASSERT_TRUE(trial);
  std::vector<std::string> lines;
  vesk::platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  EXPECT_FALSE(menu_registry::report_missing());
  vesk::platform::set_trace_sink(nullptr);
  EXPECT_EQ(menu_factory::make(E::TYPE_TRIAL, outgame()), nullptr);
  EXPECT_EQ(menu_factory::texture_name(E::TYPE_TRIAL), "");
  EXPECT_EQ(menu_registry::missing(), std::vector<std::string>{"TYPE_TRIAL"});
  menu_registry::add(*trial);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("TYPE_TRIAL"), std::string::npos) << lines[0];
  EXPECT_TRUE(menu_registry::report_missing());
}

TEST_F(world_menu, a_tap_advances_the_tutorials_of_its_kind_after_its_action) {
  struct row {
    unsigned kind;
    unsigned window;
    std::vector<std::pair<int, int>> asked;
  };
  using P = vesk::common_lib::popup::popup_enums;
  const row rows[] = {
      {E::TYPE_HERO, P::POPUP_HERO_MANAGE, {{6, 13}}},
      {E::TYPE_PET, P::POPUP_PET_MANAGE, {{50, 50}}},
      {E::TYPE_SKILL, P::POPUP_SKILL_HOME, {{10, 11}}},
      {E::TYPE_ARTIFACT, P::POPUP_ARTIFACT_HOME, {{12, 12}}},
      {E::TYPE_REBIRTH, P::POPUP_REBIRTH, {{7, 7}}},
      {E::TYPE_DRAGON, P::POPUP_DRAGON_STONE, {{28, 28}}},
      {E::TYPE_TRIAL, P::POPUP_TRIAL_READY, {{52, 52}}},
      {E::TYPE_REWARD_BOX, P::POPUP_REWARD_BOX_INVEN, {{6, 6}}},
      {E::TYPE_MISSION, P::POPUP_MISSION_HOME, {{8, 8}}},
      // Neither pet tutorial runs, so the equipment one is asked next.
      {E::TYPE_GACHA, P::POPUP_PICK_SHOP_HOME, {{4, 5}, {13, 13}}},
      {E::TYPE_SHOP, P::POPUP_SHOP, {}},
  };
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  std::vector<std::pair<int, int>> asked;
  bool window_was_open = true;
  unsigned window = 0;
  tuto.on_next_step_if_playing = [&](int in_a, int in_b) {
    asked.emplace_back(in_a, in_b);
    window_was_open = window_was_open && popup_open(window);
    return false;
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.kind);
    vesk::ui::popup::gpu::popup_manager::getInstance().clear();
    asked.clear();
    window = r.window;
    auto m = make(r.kind);
    tap(*m->btn());
    EXPECT_EQ(asked, r.asked);
    EXPECT_TRUE(window_was_open);
    m = vp::dispose(m);
  }
}

TEST_F(world_menu, a_menu_without_its_face_has_no_button_and_a_badge_only_where_the_kind_has_one) {
  auto bare = menu_factory::make(E::TYPE_HERO, nullptr);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->btn(), nullptr);
  ASSERT_NE(bare->txt(), nullptr);  // the caption exists all the same
  EXPECT_FALSE(bare->set_visible_alarm(true));
  auto rebirth = make(E::TYPE_REBIRTH);
  EXPECT_TRUE(rebirth->set_visible_alarm(true));
  EXPECT_TRUE(rebirth->is_alarm_visible());
  // The badge lets a tap through to the button under it.
  EXPECT_FALSE(rebirth->alarm()->touchable());
}

TEST_F(world_menu, show_and_hide_register_once_and_dispose_marks_the_menu) {
  auto m = make(E::TYPE_DRAGON);
  auto* dragon = dynamic_cast<vesk::stages::world::game_ui::menu::menu_challenge_abstract*>(m.get());
  ASSERT_NE(dragon, nullptr);
  EXPECT_TRUE(m->visible());
  EXPECT_TRUE(m->did_add_event());
  EXPECT_TRUE(dragon->is_timer_running());
  m->hide();
  m->hide();
  EXPECT_FALSE(m->visible());
  EXPECT_FALSE(dragon->is_timer_running());
  m->show();
  m->show();
  EXPECT_TRUE(dragon->is_timer_running());
  m->dispose();
  EXPECT_EQ(m->type(), -1);
  EXPECT_FALSE(dragon->is_timer_running());
}

TEST_F(world_menu, refresh_badges_follow_their_records) {
  auto rebirth = install<rebirth_double, svc::rebirth_service>();
  auto dungeons = install<dungeon_double, svc::dungeon_service>();
  auto boxes = install<reward_box_double, svc::reward_box_service>();
  auto menu_rebirth = make(E::TYPE_REBIRTH);
  auto bolteron = make(E::TYPE_DUNGEON_BOLTERON_RETURN);
  auto box = make(E::TYPE_REWARD_BOX);
  struct row {
    double earn;
    int32_t soul;
    bool ready;
    bool full;
    bool lit;
  };
  for (const row& r : {row{0, 0, false, false, false}, row{1, 1, true, false, true}, row{0.9, 0, false, true, false}}) {
    rebirth->earn = r.earn;
    dungeons->soul_stones = r.soul;
    boxes->ready = r.ready;
    boxes->full = r.full;
    for (auto* m : {menu_rebirth.get(), bolteron.get(), box.get()}) EXPECT_TRUE(m->refresh());
    EXPECT_EQ(menu_rebirth->is_alarm_visible(), r.lit) << r.earn;
    EXPECT_EQ(bolteron->is_alarm_visible(), r.lit) << r.soul;
    // A full box inventory lights the badge even with no box ready.
    EXPECT_EQ(box->is_alarm_visible(), r.ready || r.full);
  }
  // No event re-evaluates the rebirth badge: it keeps its state until the next refresh.
  rebirth->earn = 5;
  run_ms(120000);
  EXPECT_FALSE(menu_rebirth->is_alarm_visible());
}

TEST_F(world_menu, event_badges_follow_their_senders) {
  auto events = install<event_double, vesk::contents::event::api::event_offers>();
  auto missions = install<mission_double, svc::mission_service>();
  auto equipment = std::make_shared<equipment_double>();
  test_support::install_equipment_fake(equipment);
  auto boxes = install<reward_box_double, svc::reward_box_service>();
  auto notice = make(E::TYPE_NOTICE);
  auto mission = make(E::TYPE_MISSION);
  auto gacha = make(E::TYPE_GACHA);
  auto box = make(E::TYPE_REWARD_BOX);
  events->has = missions->ready = equipment->card = boxes->ready = true;
  events->events().dispatch_event_with("refresh");
  missions->events().dispatch_event_with("event_refresh");
  equipment->events().dispatch_event_with("refresh_free_count");
  boxes->events().dispatch_event_with("event_refresh");
  for (auto* m : {notice.get(), mission.get(), gacha.get(), box.get()}) EXPECT_TRUE(m->is_alarm_visible()) << m->type();
}

TEST_F(world_menu, the_reward_box_badge_is_rechecked_every_minute_from_creation) {
  auto boxes = install<reward_box_double, svc::reward_box_service>();
  auto box = make(E::TYPE_REWARD_BOX);
  boxes->ready = true;
  run_ms(59000);
  EXPECT_FALSE(box->is_alarm_visible());  // no evaluation at creation
  run_ms(2000);
  EXPECT_TRUE(box->is_alarm_visible());
  box->hide();
  boxes->ready = false;
  run_ms(61000);
  EXPECT_FALSE(box->is_alarm_visible());  // the cycle runs while hidden too
}

class world_challenge : public world_menu {
 protected:
  void SetUp() override {
    world_menu::SetUp();
    dungeons_ = install<dungeon_double, svc::dungeon_service>();
  }
  std::shared_ptr<dungeon_double> dungeons_;
};

TEST_F(world_challenge, the_dragon_menu_hides_for_good_once_the_hunt_is_cleared) {
  auto m = make(E::TYPE_DRAGON);
  auto* dragon = dynamic_cast<vesk::stages::world::game_ui::menu::menu_challenge_abstract*>(m.get());
  set_dungeon(23, 2, 2);
  EXPECT_TRUE(m->refresh());
  EXPECT_FALSE(m->visible());
  EXPECT_FALSE(dragon->is_timer_running());
  // A later refresh with the hunt open again (a reset save) shows it and restarts the timer.
  set_dungeon(23, 0, 0);
  m->refresh();
  EXPECT_TRUE(m->visible());
  EXPECT_TRUE(dragon->is_timer_running());
}

TEST_F(world_challenge, the_dragon_badge_lights_when_the_hunt_is_open_and_its_cooldown_is_over) {
  auto m = make(E::TYPE_DRAGON);
  struct row {
    int main_best;
    double remain;
    bool lit;
  };
  for (const row& r :
       {row{1000, -1, false}, row{1001, -1, true}, row{1001, 0.5, true}, row{1001, 1, false}, row{1001, 100, false}}) {
    set_dungeon(20, r.main_best, r.main_best);
    dungeons_->remain = r.remain;
    m->refresh();
    EXPECT_TRUE(m->visible());
    EXPECT_EQ(m->is_alarm_visible(), r.lit) << r.main_best << " " << r.remain;
  }
  // The cooldown runs out: the next tick (at most 60 s later) lights the badge by itself.
  dungeons_->remain = -3;
  run_ms(59000);
  EXPECT_FALSE(m->is_alarm_visible());
  run_ms(2000);
  EXPECT_TRUE(m->is_alarm_visible());
}

TEST_F(world_challenge, the_trial_menu_shows_only_between_the_dragon_and_the_trial) {
  auto m = make(E::TYPE_TRIAL);
  struct row {
    int dragon_best;
    int trial_best;
    bool shown;
  };
  for (const row& r : {row{0, 0, false}, row{2, 0, true}, row{2, 2, false}}) {
    set_dungeon(23, r.dragon_best, r.dragon_best);
    set_dungeon(26, r.trial_best, r.trial_best);
    m->refresh();
    EXPECT_EQ(m->visible(), r.shown) << r.dragon_best << " " << r.trial_best;
  }
  set_dungeon(20, 2001, 2001);
  set_dungeon(23, 2, 2);
  set_dungeon(26, 0, 0);
  m->refresh();
  EXPECT_TRUE(m->is_alarm_visible());  // no cooldown ever started
}

TEST_F(world_menu, the_period_goods_counter_shows_the_day_and_follows_its_event) {
  auto shop = install<shop_double, svc::shop_service>();
  watch_icon_pos();
  struct row {
    int32_t day;
    bool shown;
    const char* text;
  };
  for (const row& r :
       {row{-1, false, ""}, row{0, false, ""}, row{1, true, "1/30"}, row{30, true, "30/30"}, row{31, true, "31/30"}}) {
    shop->day = r.day;
    auto m =
        std::static_pointer_cast<vesk::stages::world::game_ui::menu::menu_counter_abstract>(make(E::TYPE_GOODS_PERIOD));
    EXPECT_EQ(m->visible(), r.shown) << r.day;
    if (r.shown) {
      EXPECT_EQ(m->counter_text(), r.text);
    }
    m = vp::dispose(m);
  }
  shop->day = -1;
  auto m = make(E::TYPE_GOODS_PERIOD);
  EXPECT_FALSE(m->visible());
  shop->day = 3;
  shop->events().dispatch_event_with("goods_period_refresh");
  EXPECT_TRUE(m->visible());  // hidden, it still listened
  EXPECT_EQ(icon_pos_refreshes(), 0);
  frame();
  frame();
  EXPECT_EQ(icon_pos_refreshes(), 1);  // one frame later
}

TEST_F(world_menu, the_rebirth_buff_counter_writes_the_ratio_and_polls_the_server_every_five_minutes) {
  using vesk::stages::world::game_ui::menu::menu_rebirth_buff;
  EXPECT_EQ(menu_rebirth_buff::str_percent(0.3), "30%");
  EXPECT_EQ(menu_rebirth_buff::str_percent(0.125), "12.5%");
  EXPECT_EQ(menu_rebirth_buff::str_percent(1), "100%");
  auto rebirth = install<rebirth_double, svc::rebirth_service>();
  rebirth->ratio = 0.3;
  auto m = std::static_pointer_cast<menu_rebirth_buff>(make(E::TYPE_REBIRTH_BUFF));
  EXPECT_TRUE(m->visible());
  EXPECT_EQ(m->counter_text(), "30%");
  EXPECT_FALSE(m->is_poll_pending());  // idle until a holder refreshes
  // The poll sets the ratio to 0 at once (the counter hides) and waits for the answer.
  int polls = 0;
  auto watch =
      vp::listen(rebirth->events(), "refresh_buff", [&](const vp::common_event&) { polls += rebirth->ratio == 0; });
  EXPECT_TRUE(m->refresh());
  EXPECT_FALSE(m->visible());
  EXPECT_EQ(polls, 1);
  EXPECT_TRUE(m->is_poll_pending());
  run_ms(299000);
  EXPECT_EQ(polls, 1);
  run_ms(2000);
  EXPECT_EQ(polls, 2);
  // The server's answer of 25 %.
  rebirth->set_buff_ratio(0.25);
  EXPECT_TRUE(m->visible());
  EXPECT_EQ(m->counter_text(), "25%");
  m->dispose();
  EXPECT_FALSE(m->is_poll_pending());
}

TEST_F(world_menu, the_platform_menu_folds_its_sub_menus_in_and_out) {
  auto m = std::static_pointer_cast<vesk::stages::world::game_ui::menu::menu_platform>(make(E::TYPE_PLATFORM));
  ASSERT_TRUE(m->menu_ranking() && m->menu_achievement_sub());
  menu_abstract* ranking = m->menu_ranking().get();
  menu_abstract* achievement = m->menu_achievement_sub().get();
  EXPECT_EQ(ranking->type(), static_cast<int>(E::TYPE_RANKING_PLATFORM));
  EXPECT_EQ(achievement->type(), static_cast<int>(E::TYPE_ACHIEVEMENT));
  EXPECT_FALSE(ranking->visible() || achievement->visible());
  tap(*m->btn());
  EXPECT_TRUE(ranking->visible() && achievement->visible());
  EXPECT_EQ(ranking->x(), -78);
  EXPECT_EQ(achievement->x(), -156);
  tap(*ranking->btn());  // a sub-menu's tap leaves them out
  EXPECT_TRUE(ranking->visible());
  tap(*m->btn());
  EXPECT_FALSE(ranking->visible() || achievement->visible());
  EXPECT_FALSE(m->refresh());
  // iOS devices have no achievements sub-menu.
  const std::string maker = vesk::logic::enums::MANUFACTURER;
  vesk::logic::enums::MANUFACTURER = "Apple iOS";
  auto ios = std::static_pointer_cast<vesk::stages::world::game_ui::menu::menu_platform>(make(E::TYPE_PLATFORM));
  EXPECT_TRUE(ios->menu_ranking());
  EXPECT_FALSE(ios->menu_achievement_sub());
  vesk::logic::enums::MANUFACTURER = maker;
}

// The boards and achievements are the game service's own screens. A build without the
// service (the desktop rows start none) hears no request: the tap says so instead of doing
// nothing; with the service listening the request goes to it and nothing is said.
TEST_F(world_menu, the_game_service_menus_say_so_when_no_service_answers) {
  struct service_case {
    unsigned kind;
    vp::event_dispatcher* service;
    const char* event;
  } cases[] = {
      {E::TYPE_ACHIEVEMENT, &vesk::logic::achievement::achievement_manager::getInstance(),
       vesk::logic::achievement::achievement_manager::EVENT_SHOW},
      {E::TYPE_RANKING_PLATFORM, &vesk::logic::leaderboard::leaderboard_manager::getInstance(),
       vesk::logic::leaderboard::leaderboard_manager::EVENT_SHOW},
  };
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  const auto notice_text = [&popups] {
    auto toast = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice>(
        popups.get_popup(vesk::common_lib::popup::popup_enums::POPUP_NOTICE));
    return toast && popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_NOTICE) ? toast->txt_msg()->text()
                                                                                       : std::string();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    popups.clear();
    auto m = make(c.kind);
    ASSERT_TRUE(m && m->btn());
    tap(*m->btn());
    run_ms(100);
    EXPECT_EQ(notice_text(),
              vesk::logic::lang::lang_manager::getInstance().get_text_using_str("GAME_SERVICE_UNAVAILABLE"));
    popups.clear();
    int heard = 0;
    auto h = vp::listen(*c.service, c.event, [&heard](const vp::common_event&) { ++heard; });
    tap(*m->btn());
    run_ms(100);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(notice_text(), "");
    m = vp::dispose(m);
  }
}

}  // namespace
}  // namespace lobby_overlay_test
