// The arena's battle stage (34) headless on the fake clock against the loopback game
// server: the matching chain leads into the stage, the fight runs through the opponent's
// arrival, the versus banner and the count-down to a battle of at most 300 game seconds,
// its result is reported once and the result popup leads back to the lobby; leaving,
// refused starts, time up, hostile opponent documents and the banners' pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_result/pvp_result.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "stages/dungeon_pvp/dungeon_pvp_enum.h"
#include "stages/dungeon_pvp/stage_dungeon_pvp.h"
#include "stages/ingame_abstract/pvp/brain.h"
#include "stages/ingame_abstract/pvp/game_data.h"
#include "stages/ingame_abstract/pvp/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/pvp/game_ui/hud/obj/remain_time.h"
#include "stages/ingame_abstract/pvp/game_ui/ready_count.h"
#include "stages/ingame_abstract/pvp/game_ui/ready_vs.h"
#include "stages/ingame_abstract/pvp/game_ui/word/enemy_appear.h"
#include "stages/ingame_abstract/pvp/game_ui/word/result_word.h"
#include "stages/ingame_abstract/pvp/scene/ui_scene.h"
#include "stages/ingame_abstract/pvp/util/util_bg_manager/util_bg_manager.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/pvp_stage_fixture.h"
#include "support/server/well_behaved_server.h"
#include "support/skill_tables.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/notice/notice.h"
#include "ui/util/gpu/text_button.h"

namespace pvp_stage_test {

namespace vp = vesk::platform;
using e = vesk::stages::dungeon_pvp::dungeon_pvp_enum;
using popup_enums = vesk::common_lib::popup::popup_enums;
using vesk::contents::pvp::logic::pvp_connect_manager;
using vesk::contents::pvp::logic::pvp_manager;
using vesk::logic::game::game_enum;
using vesk::stages::dungeon_pvp::stage_dungeon_pvp;
using vesk::ui::popup::gpu::popup_manager;
using unit_vec = std::vector<std::shared_ptr<vesk::obj::unit::unit>>;

constexpr unsigned ARENA = 34;
constexpr unsigned LOBBY = 1;

class pvp_stage : public pvp_stage_fixture {
 protected:
  pvp_stage()
      : pvp_stage_fixture(ARENA, game_enum::GAME_TYPE_DUNGEON_PVP, [] { return stage_dungeon_pvp::create(); }) {}

  stage_dungeon_pvp* stage() const { return dynamic_cast<stage_dungeon_pvp*>(battle_stage()); }
  vesk::stages::ingame_abstract::pvp::scene::ui_scene* ui() const { return stage() ? stage()->ui_scene() : nullptr; }
  vesk::stages::ingame_abstract::pvp::game_ui::hud::hud_btm* hud() const {
    return stage() ? dynamic_cast<vesk::stages::ingame_abstract::pvp::game_ui::hud::hud_btm*>(stage()->hud_btm())
                   : nullptr;
  }
  static unit_vec units_of(const vesk::obj::team::util::util_team_abstract& in_side) {
    auto vec = in_side.get_unit_vec(true, nullptr, false);
    return vec ? *vec : unit_vec{};
  }
  static unit_vec mine() { return units_of(vesk::obj::team::util::util_my_team::getInstance()); }
  static unit_vec theirs() { return units_of(vesk::obj::team::util::util_enemy_team::getInstance()); }
  // The opponent held (or matched) and the stage entered up to in_state.
  void fight_until(int in_state) {
    ASSERT_TRUE(net_until([&] { return current_stage() == ARENA && state() == in_state; })) << "state " << state();
  }
  void enter_holding(const json& in_document) {
    answer_arena(in_document);
    ASSERT_TRUE(hold_opponent(in_document));
    enter();
  }
  // Both sides stand still: the fight goes on only by its clock.
  static void stand_still() {
    if (auto side = vesk::logic::battle::battle_manager::getInstance().my_team()) (void)side->set_idle();
    if (auto side = vesk::logic::battle::battle_manager::getInstance().enemy_team()) (void)side->set_idle();
  }
  static void set_hp_all(const unit_vec& in_units, double in_hp) {
    for (const auto& u : in_units)
      if (u && u->data()) u->data()->set_hp(in_hp);
  }
  void png(const std::string& in_name) {
    std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
    EXPECT_TRUE(vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/") + in_name));
  }
  std::vector<std::string> end_results() const {
    std::vector<std::string> out;
    for (const auto& r : server_->requests_named("pvp_end_req")) out.push_back(r.field("result"));
    return out;
  }
  void expect_time_up(double in_my_extra, unsigned in_state, const char* in_reported);
  void expect_refused_start(bool in_offline_before);
  bool result_popup_shown() const { return popup_manager::getInstance().is_show(popup_enums::POPUP_PVP_RESULT); }
};

// The order of the states a fight passes through, idle and bridges left out.
std::vector<int> road_of(const std::vector<int>& in_visited) {
  std::vector<int> out;
  for (int s : in_visited)
    if (s > 0 && s != static_cast<int>(e::STATE_BRIDGE) && (out.empty() || out.back() != s)) out.push_back(s);
  return out;
}

TEST_F(pvp_stage, a_match_runs_through_the_fight_and_its_result_back_to_the_lobby) {
  const json document = own_document();
  const auto groups_before = own_groups();
  answer_arena(document);
  ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
  fight_until(e::STATE_BATTLE);
  // As seen from frame to frame: the intro (8) and the opponent's step-in (3) end inside
  // their own enter, the latter in the bridge to the versus banner.
  EXPECT_EQ(road_of(visited_), (std::vector<int>{e::STATE_MAKE_MONSTER, e::STATE_READY_ENEMY_APPEAR, e::STATE_READY_VS,
                                                 e::STATE_READY_COUNT, e::STATE_BATTLE}));
  ASSERT_TRUE(net_until([&] { return server_->count("pvp_start_req") == 1; }));
  EXPECT_EQ(server_->requests_named("pvp_start_req").front().field("enemy_uid"), "u9");
  // The accepted start pays the entry.
  const auto& wallet = vesk::logic::user::user_data::getInstance();
  ASSERT_TRUE(net_until([&] { return wallet.star_stone() < STAR_STONES; }));
  EXPECT_DOUBLE_EQ(wallet.star_stone(), STAR_STONES - ENTRY_PRICE);
  // The opponent fights with the heroine of its document.
  const auto enemy_hero = vesk::obj::team::util::util_enemy_team::getInstance().hero();
  ASSERT_TRUE(enemy_hero);
  EXPECT_FALSE(theirs().empty());
  EXPECT_EQ(hud()->txt_enemy_info()->text(), "Bob\n(점수 1,100 / 1,234위)");

  vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
  // The win word fades in over 1 s as the fight is decided, then fades itself out.
  auto* win = ui()->result_win();
  ASSERT_TRUE(frames_until([&] { return win->visible() && win->alpha() >= 1; }, 5000));
  EXPECT_EQ(win->txt_title()->text(), "승리");
  EXPECT_EQ(win->txt_line()->text(), "아레나 승리!");
  png("pvp_stage_win_word.png");
  EXPECT_TRUE(frames_until([&] { return !win->visible(); }, 500));
  ASSERT_TRUE(net_until([&] { return result_popup_shown(); })) << "state " << state();
  EXPECT_EQ(state(), static_cast<int>(e::STATE_CLEAR));
  EXPECT_EQ(end_results(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(server_->requests_named("pvp_end_req").front().field("enemy_uid"), "u9");
  EXPECT_EQ(pvp_manager::getInstance().enemy_uid(), "") << "the report clears the opponent";
  EXPECT_EQ(vesk::obj::hero::logic::info::hero_info_manager::getInstance().info_enemy(), nullptr);

  auto popup = std::dynamic_pointer_cast<vesk::contents::pvp::ui::pvp_result::pvp_result>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_PVP_RESULT));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->txt_time_up()->text(), "") << "decided before the clock ran out";
  popup->on_confirm();
  ASSERT_TRUE(net_until([&] { return current_stage() == LOBBY; }));
  vesk::test::pump_for(200);
  EXPECT_EQ(end_results(), (std::vector<std::string>{"1"})) << "one report per visit, leaving adds none";
  const auto groups_after = own_groups();
  for (const auto& key : OPPONENT_GROUPS) EXPECT_EQ(groups_after.at(key), groups_before.at(key)) << key;

  // The next visit builds the stage anew and fights the next opponent.
  server_->clear_requests();
  ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
  fight_until(e::STATE_BATTLE);
  // The start goes out on the way to the battle; it may reach the server a moment later.
  ASSERT_TRUE(net_until([&] { return server_->count("pvp_start_req") >= 1; }));
  vesk::test::pump_for(200);
  EXPECT_EQ(server_->count("pvp_start_req"), 1u);
}

TEST_F(pvp_stage, the_show_before_the_fight_counts_three_two_one_and_the_clock_starts_at_five_minutes) {
  enter_holding(own_document());
  fight_until(e::STATE_READY_ENEMY_APPEAR);
  EXPECT_EQ(ui()->enemy_appear()->txt()->text(), "Bob 등장!");
  fight_until(e::STATE_READY_VS);
  frames_until([] { return false; }, 400);
  png("pvp_ready_vs.png");
  // The count-down, frame by frame: each number for one real second, never 0.
  fight_until(e::STATE_READY_COUNT);
  std::vector<std::pair<std::string, int>> shown;
  frames_until(
      [&] {
        if (state() != static_cast<int>(e::STATE_READY_COUNT)) return true;
        const std::string now = ui()->ready_count()->txt()->text();
        if (shown.empty() || shown.back().first != now)
          shown.emplace_back(now, 1);
        else
          ++shown.back().second;
        if (shown.size() == 2 && shown.back().second == 10) png("pvp_ready_count.png");
        return false;
      },
      5000);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].first, "3");
  EXPECT_EQ(shown[1].first, "2");
  EXPECT_EQ(shown[2].first, "1");
  for (const auto& [text, frames] : shown) EXPECT_NEAR(frames, 60, 1) << text;
  ASSERT_EQ(state(), static_cast<int>(e::STATE_BATTLE));
  auto* remain = hud()->remain_time_widget();
  ASSERT_TRUE(remain && remain->visible());
  EXPECT_EQ(remain->txt()->text(), "남은 시간\n05:00");
  frames_until([] { return false; }, 1);
  EXPECT_EQ(remain->txt()->text(), "남은 시간\n04:59");
}

// Both sides stand still through the fight; at time up each side's hp left, the
// player's heroine holding in_my_extra over an even split, decides.
void pvp_stage::expect_time_up(double in_my_extra, unsigned in_state, const char* in_reported) {
  {
    const struct {
      double my_extra;
      unsigned state;
      const char* reported;
    } r{in_my_extra, in_state, in_reported};
    enter_holding(own_document());
    fight_until(e::STATE_BATTLE);
    // At the fastest speed (2.5) the fight takes at most 120 real seconds.
    vesk::logic::game::save_data::getInstance().game_speed_set(game_enum::GAME_SPEED_TYPE_3X);
    vesk::logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_SPEED);
    ASSERT_DOUBLE_EQ(stage()->game_data()->game_speed(), 2.5);
    stand_still();
    const auto my_units = mine();
    const auto their_units = theirs();
    ASSERT_FALSE(my_units.empty());
    ASSERT_FALSE(their_units.empty());
    // Every unit at 1000 hp, the smaller side's heroine making up the difference.
    set_hp_all(my_units, 1000);
    set_hp_all(their_units, 1000);
    const double diff = 1000.0 * (static_cast<double>(their_units.size()) - static_cast<double>(my_units.size()));
    auto my_hero = vesk::obj::team::util::util_my_team::getInstance().hero();
    auto their_hero = vesk::obj::team::util::util_enemy_team::getInstance().hero();
    ASSERT_TRUE(my_hero && their_hero);
    if (diff >= 0)
      my_hero->data()->set_hp(1000 + diff + r.my_extra);
    else
      their_hero->data()->set_hp(1000 - diff - r.my_extra);
    const double start_ms = clock_->now_ms();
    ASSERT_TRUE(frames_until([&] { return state() != static_cast<int>(e::STATE_BATTLE); }, 130000));
    const double real_s = (clock_->now_ms() - start_ms) / 1000;
    EXPECT_LE(real_s, 120 + 2 * FRAME_MS / 1000) << "its first frame ran at the speed before";
    EXPECT_GE(real_s, 120 - FRAME_MS / 1000);
    EXPECT_FALSE(hud()->remain_time_widget()->visible());
    ASSERT_TRUE(net_until([&] { return state() == static_cast<int>(r.state); }));
    ASSERT_TRUE(net_until([&] { return server_->count("pvp_end_req") == 1; }));
    EXPECT_EQ(end_results(), (std::vector<std::string>{r.reported}));
    // The result window says that the clock decided.
    ASSERT_TRUE(net_until([&] { return result_popup_shown(); }));
    auto popup = std::dynamic_pointer_cast<vesk::contents::pvp::ui::pvp_result::pvp_result>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_PVP_RESULT));
    ASSERT_TRUE(popup && popup->txt_time_up());
    EXPECT_EQ(popup->txt_time_up()->text(), "제한 시간 300초가 끝나 남은 체력의 합으로 승패를 가렸습니다.");
  }
}

TEST_F(pvp_stage, time_up_with_equal_hp_left_is_a_win) { expect_time_up(0, e::STATE_CLEAR, "1"); }

TEST_F(pvp_stage, time_up_with_less_hp_left_is_a_loss) { expect_time_up(-1, e::STATE_FAIL, "0"); }

TEST_F(pvp_stage, leaving_before_the_end_reports_a_loss_once_even_with_a_win_waiting) {
  // An earlier win still waits for its answer.
  vesk::logic::game::save_data::getInstance().set_pvp_result_reserved(1);
  enter_holding(own_document());
  fight_until(e::STATE_READY_COUNT);
  vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
  ASSERT_TRUE(net_until([&] { return current_stage() == LOBBY; }));
  ASSERT_TRUE(net_until([&] { return server_->count("pvp_end_req") >= 1; }));
  vesk::test::pump_for(200);
  EXPECT_EQ(end_results(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(pvp_manager::getInstance().enemy_uid(), "");
  EXPECT_EQ(vesk::obj::hero::logic::info::hero_info_manager::getInstance().info_enemy(), nullptr);
}

// A start that never reaches the server (the game offline already, or the request lost
// on the way) is refused: the refusal's message shows, no entry is paid, the fight does
// not go on, and closing the message leads back to the lobby.
void pvp_stage::expect_refused_start(bool in_offline_before) {
  // Offline play: nothing is sent at all; else the server fails the start request.
  if (in_offline_before)
    vesk::conf::set_use_server(false);
  else
    server_->set_mode(vesk::test::fake_game_server::mode::fail);
  const double stones = vesk::logic::user::user_data::getInstance().star_stone();
  enter_holding(own_document());
  auto notice_up = [] {
    auto notice = std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON));
    return notice && popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON) ? notice : nullptr;
  };
  ASSERT_TRUE(net_until([&] { return notice_up() != nullptr; }));
  auto notice = notice_up();
  // A one-button box: its confirm button.
  const auto button = notice->btn(vesk::ui::popups::common::common_popup::BTN_CONFIRM);
  ASSERT_TRUE(button && button->visible());
  // The fight, which no entry paid for, does not go on: the refusal holds it where it
  // stood, before the battle or, when the refusal came late, in the battle's first moments.
  const int at_notice = state();
  EXPECT_TRUE(at_notice == static_cast<int>(e::STATE_IDLE) || at_notice == static_cast<int>(e::STATE_BATTLE))
      << at_notice;
  frames_until([] { return false; }, 3000);
  EXPECT_EQ(state(), at_notice);
  EXPECT_EQ(std::count(visited_.begin(), visited_.end(), static_cast<int>(e::STATE_CLEAR)), 0);
  EXPECT_EQ(std::count(visited_.begin(), visited_.end(), static_cast<int>(e::STATE_FAIL)), 0);
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().star_stone(), stones);
  EXPECT_EQ(server_->count("pvp_end_req"), 0u);
  const auto b = button->btn()->get_bounds(display_.get());
  display_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
  display_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  ASSERT_TRUE(net_until([&] { return current_stage() == LOBBY; }));
}

TEST_F(pvp_stage, a_start_that_cannot_be_sent_is_a_refused_start) { expect_refused_start(true); }

TEST_F(pvp_stage, a_start_lost_on_the_way_is_a_refused_start) { expect_refused_start(false); }

// Opponent documents as another client could have uploaded them: each fights without a
// crash, with the units its document really names, and leaves the player's own groups
// exactly as they were.
TEST_F(pvp_stage, hostile_opponent_documents_fight_and_leave_the_players_groups_untouched) {
  constexpr int ACTIVE = 10;       // an active skill, no monster
  constexpr int MONSTER = 14;      // a monster skill
  constexpr int UNKNOWN = 987654;  // no skill of the table
  // The skill rules read the shipped tables: a monster skill brings its monster only
  // when its record and monster data are found.
  vesk::test::load_skill_tables();
  const json base = own_document();
  auto with = [&](const std::function<void(json&)>& in_change) {
    json doc = base;
    // A party of one owned pet, an empty slot, a pet of no table, a pet not owned.
    doc["pet_v2"]["i"] = {{"3", {{"i", 3}, {"st", 3}, {"l", 10}, {"r_l", 2}, {"t_l", 0}}}};
    doc["dungeon"]["i"]["34"] = {{"c_s", 1},
                                 {"d_s_p", true},
                                 {"i", 34},
                                 {"m_s_a", 1},
                                 {"m_s_t", 1},
                                 {"p_c", 0},
                                 {"p_i", {{"0", 3}, {"1", -1}, {"2", 999999}, {"3", 5}, {"4", -1}, {"5", -1}}}};
    in_change(doc);
    return doc;
  };
  auto slot2 = [](json& io_doc, int in_skill) { io_doc["skill_set"]["i"]["3"]["s_i"]["2"] = in_skill; };
  struct row {
    const char* name;
    json document;
    size_t pets;
    size_t monsters;
  };
  const std::vector<row> rows = {
      {"learned monster skill", with([&](json& d) {
         slot2(d, MONSTER);
         d["skill"]["i"] = {{std::to_string(MONSTER), {{"l", 3}}}};
       }),
       1, 1},
      {"active skills only", with([&](json& d) {
         slot2(d, ACTIVE);
         d["skill"]["i"] = {{std::to_string(ACTIVE), {{"l", 1}}}};
       }),
       1, 0},
      {"unknown skill", with([&](json& d) {
         slot2(d, UNKNOWN);
         d["skill"]["i"] = {{std::to_string(UNKNOWN), {{"l", 1}}}};
       }),
       1, 0},
      {"unlearned monster skill", with([&](json& d) { slot2(d, MONSTER); }), 1, 0},
      {"set index out of range", with([&](json& d) {
         d["skill_set"] = {{"e_i", {{"c_s_i", 99}}}, {"i", {{"99", {{"s_i", {{"2", MONSTER}}}}}}}};
         d["equip_set"]["e_i"]["c_s_i"] = -5;
         d["skill"]["i"] = {{std::to_string(MONSTER), {{"l", 1}}}};
       }),
       1, 0},
      {"huge values", with([&](json& d) {
         d["hero"]["i"]["l"] = 2147483647;
         d["hero"]["i"]["r_l"] = 2147483647;
         for (auto& [k, v] : d["hero"]["i"]["b_i"].items()) v = 1e308;
         d["pet_v2"]["i"]["3"] = {
             {"i", 3}, {"st", 2147483647}, {"l", 2147483647}, {"r_l", 2147483647}, {"t_l", 2147483647}};
         slot2(d, MONSTER);
         d["skill"]["i"] = {{std::to_string(MONSTER), {{"l", 2147483647}}}};
       }),
       1, 1},
  };
  // Between two visits the lobby settles as a returning player sees it: no tutorial of a
  // new player takes it over, and the PvP window it reopens is closed before the next one.
  for (int id : {vesk::tutorial::tutorial_enum::TYPE_INTRO_REMEMBRANCE, vesk::tutorial::tutorial_enum::TYPE_INTRO,
                 vesk::tutorial::tutorial_enum::TYPE_PET_TAKE_1, vesk::tutorial::tutorial_enum::TYPE_PET_CARD})
    vesk::tutorial::tutorial_data_manager::getInstance().push_data(id, false);
  auto groups_before = own_groups();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Each visit pays its entry: a start whose fee cannot be paid is not fought.
    (void)vesk::logic::user::user_data::getInstance().star_stone_add(ENTRY_PRICE, "test", false);
    server_->clear_requests();
    visited_.clear();
    enter_holding(r.document);
    fight_until(e::STATE_BATTLE);
    EXPECT_TRUE(vesk::obj::team::util::util_enemy_team::getInstance().hero());
    const auto cs = stage()->character_scene();
    ASSERT_TRUE(cs && cs->enemy_team());
    size_t pets = 0;
    size_t monsters = 0;
    for (const auto& u : theirs()) {
      pets += u->unit_type() == vesk::obj::unit::unit_enum::UNIT_TYPE_PET;
      monsters += u->unit_type() == vesk::obj::unit::unit_enum::UNIT_TYPE_MONSTER;
    }
    EXPECT_EQ(pets, r.pets);
    EXPECT_EQ(monsters, r.monsters);
    // Ten seconds of the fight, then away.
    frames_until([] { return false; }, 10000);
    vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
    ASSERT_TRUE(net_until([&] { return current_stage() == LOBBY; }));
    const auto groups_after = own_groups();
    for (const auto& key : OPPONENT_GROUPS) EXPECT_EQ(groups_after.at(key), groups_before.at(key)) << key;
    auto& popups = popup_manager::getInstance();
    ASSERT_TRUE(net_until([&] { return popups.is_show(popup_enums::POPUP_PVP_SELECT); }));
    popups.hide(popup_enums::POPUP_PVP_SELECT);
    ASSERT_TRUE(net_until(
        [&] { return popups.show_popup_index_vec().empty() || !popups.is_show(popup_enums::POPUP_PVP_SELECT); }));
    // The window sets the arena parties of the player's own record when it opens.
    groups_before = own_groups();
  }
  vesk::test::clear_skill_tables();
}

// Opponent documents the loopback server hands out that give nothing to fight, or whose
// records a copied group refuses: the matching ends in its coded message before the
// stage, no start is sent and the wallet keeps its star stones.
TEST_F(pvp_stage, an_opponent_that_cannot_be_fought_is_refused_before_the_stage_and_costs_nothing) {
  json malformed = own_document();
  malformed["equip_weapon"]["i"] = {{"0", "x"}};
  struct row {
    const char* name;
    json document;
    const char* code;
  };
  const std::vector<row> rows = {
      {"nothing to fight", json::parse(R"({"equip_set":{"i":{"0":{}}},"hero":{}})"), "(10)"},
      {"no loadout 0", json::parse(R"({"equip_set":{"i":{}},"hero":{"i":{}}})"), "(10)"},
      {"a refused group", malformed, "(9)"},
  };
  auto& popups = popup_manager::getInstance();
  const auto& wallet = vesk::logic::user::user_data::getInstance();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    server_->clear_requests();
    answer_arena(r.document);
    ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
    ASSERT_TRUE(net_until([&] { return popups.is_show(popup_enums::POPUP_COMMON); }));
    const auto box =
        std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(popups.get_popup(popup_enums::POPUP_COMMON));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->txt_desc()->text(), std::string("대결할 상대를 찾지 못했습니다.") + r.code);
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_NOTICE)) << "the matching toast is gone";
    frames_until([] { return false; }, 1000);
    vesk::test::pump_for(100);
    EXPECT_NE(current_stage(), ARENA);
    EXPECT_EQ(server_->count("pvp_start_req"), 0u);
    EXPECT_EQ(server_->count("pvp_end_req"), 0u);
    EXPECT_DOUBLE_EQ(wallet.star_stone(), STAR_STONES);
    EXPECT_EQ(vesk::obj::hero::logic::info::hero_info_manager::getInstance().info_enemy(), nullptr);
    popups.hide(popup_enums::POPUP_COMMON);
    frames_until([] { return false; }, 700);
  }
}

// The loopback server program's answers in the row the README names for the arena: the
// player's save goes up as the game uploads it, and the arena's rival is a mirror of
// that upload, which is fought: both sides stand with units of hp above 0.
TEST_F(pvp_stage, the_loopback_server_program_mirrors_the_players_upload_as_a_fought_rival) {
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL_MOBILE));
  vesk::test::answer_online_half(*server_);
  server_->clear_requests();
  ASSERT_TRUE(vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true));
  ASSERT_TRUE(net_until([&] { return server_->count("save_data_save4_req") >= 1; }));
  const std::string uploaded = server_->requests_named("save_data_save4_req").back().field("data");
  ASSERT_FALSE(uploaded.empty());
  ASSERT_TRUE(json::parse(uploaded, nullptr, false).contains("hero"));

  ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
  fight_until(e::STATE_BATTLE);
  EXPECT_EQ(server_->requests_named("save_data_get2_req").back().field("uid"), "rival");
  auto alive = [](const unit_vec& in_side) {
    return std::count_if(in_side.begin(), in_side.end(),
                         [](const auto& u) { return u && u->data() && u->data()->hp() > 0; });
  };
  EXPECT_GE(alive(mine()), 1);
  EXPECT_GE(alive(theirs()), 1);
  ASSERT_TRUE(vesk::obj::team::util::util_enemy_team::getInstance().hero());
  // The mirror's heroine is the player's own: the same level.
  EXPECT_EQ(vesk::obj::hero::logic::info::hero_info_manager::getInstance().info_enemy()->level(),
            vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->level());
  // Ten seconds in, the fight still goes on with both sides standing.
  frames_until([] { return false; }, 10000);
  EXPECT_EQ(state(), static_cast<int>(e::STATE_BATTLE));
  EXPECT_GE(alive(mine()), 1);
  EXPECT_GE(alive(theirs()), 1);
  ASSERT_TRUE(net_until([&] { return server_->count("pvp_start_req") >= 1; }));
}

// The matching toast stays up while the chain runs, not the 2 s of a plain toast.
TEST_F(pvp_stage, the_matching_toast_stays_while_the_matching_goes_on) {
  answer_arena(own_document());
  auto& popups = popup_manager::getInstance();
  double shown_for = -1;
  ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
  ASSERT_TRUE(net_until([&] {
    if (!popups.is_show(popup_enums::POPUP_NOTICE)) return false;
    const auto toast =
        std::dynamic_pointer_cast<vesk::ui::popups::notice::notice>(popups.get_popup(popup_enums::POPUP_NOTICE));
    if (toast && toast->txt_msg()->text() == "상대를 찾는 중입니다...") shown_for = toast->duration();
    return shown_for >= 0;
  }));
  EXPECT_GE(shown_for, 30);
  fight_until(e::STATE_BATTLE);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_NOTICE)) << "hidden once the opponent is loaded";
}

// An opponent of whom nothing can be made cannot be fought: the start-failure message
// leads back to the lobby, and the fight reports its loss once.
TEST_F(pvp_stage, an_opponent_with_nothing_to_make_leaves_through_the_start_failure_message) {
  std::vector<std::string> errors;
  vp::set_trace_sink([&errors](const std::string& in_line) {
    if (in_line.find("make monster error!") != std::string::npos) errors.push_back(in_line);
  });
  json document = own_document();
  document.erase("hero");
  enter_holding(document);
  auto notice_up = [] {
    return popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON)
               ? std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(
                     popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON))
               : nullptr;
  };
  ASSERT_TRUE(net_until([&] { return notice_up() != nullptr; }));
  // The error's own text under its one tag.
  EXPECT_EQ(errors, std::vector<std::string>{"[dungeon_pvp state_make_monster] make monster error!"});
  frames_until([] { return false; }, 25000);
  EXPECT_EQ(state(), static_cast<int>(e::STATE_IDLE)) << "no fight, and no rebuild every 20 s";
  EXPECT_EQ(errors.size(), 1u);
  const auto button = notice_up()->btn(vesk::ui::popups::common::common_popup::BTN_CONFIRM);
  ASSERT_TRUE(button && button->visible());
  const auto b = button->btn()->get_bounds(display_.get());
  display_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
  display_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  ASSERT_TRUE(net_until([&] { return current_stage() == LOBBY; }));
  ASSERT_TRUE(net_until([&] { return server_->count("pvp_end_req") == 1; }));
  EXPECT_EQ(end_results(), (std::vector<std::string>{"0"}));
  vp::set_trace_sink(nullptr);
}

}  // namespace pvp_stage_test
