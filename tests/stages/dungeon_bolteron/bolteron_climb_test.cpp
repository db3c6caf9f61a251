// The bolteron climb headless on the fake clock: entered from the shell's game-type map
// (type 10), each level is one fight against the bolteron giant and its adds; a clear
// banks the level's soul stones in the reserve and stores the next level (51 after level
// 50, which leaves for the world and its return popup); a lost level is fought again and
// banks nothing. (The world's return popup after level 50 is the lobby's test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/reward/ui/item/reward_abstract.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_bolteron/brain.h"
#include "stages/dungeon_bolteron/controller.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/game_data.h"
#include "stages/dungeon_bolteron/game_ui/hud/obj/goods_soul_stone.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_bolteron/state/state_make_monster.h"
#include "stages/dungeon_bolteron/state/state_monster_appear.h"
#include "stages/dungeon_bolteron/util/util_reward.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/slot_gold.h"
#include "stages/ingame_abstract/game_ui/revival_time/revival_time.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"
#include "stages/ingame_abstract/game_ui/word/next_stage.h"
#include "stages/ingame_abstract/game_ui/word/result_fail.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene.h"
#include "support/fakes/fake_expedition.h"
#include "support/fakes/fake_mission.h"
#include "support/unit_fixture.h"
#include "ui/common/profile.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice_abstract.h"
#include "ui/util/gpu/text_button.h"

namespace bolteron_climb_test {
namespace {

using vesk::contents::dungeon::logic::dungeon_bolteron_info_manager;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_bolteron::stage_dungeon_bolteron;
using vesk::stages::dungeon_bolteron::state::state_make_monster;
using e = vesk::stages::dungeon_bolteron::dungeon_bolteron_enum;

constexpr int BOLTERON = 31;
constexpr int GAME_TYPE_BOLTERON = 10;

TEST(bolteron_wave, the_giant_comes_alone_below_level_5_then_with_the_drooby_and_adds) {
  for (int lv : {1, 4}) {
    const auto wave = state_make_monster::plan_wave(lv);
    ASSERT_EQ(wave.size(), 1u) << lv;
    EXPECT_EQ(wave[0].unit_type, 4);
    EXPECT_EQ(wave[0].index, 3);
  }
  const auto five = state_make_monster::plan_wave(5);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_EQ(five[1].index, 14) << "the mini boss";
  EXPECT_EQ(five[2].index, 64) << "the Drooby";
  EXPECT_EQ(five[2].change_unit_type, 1);
  EXPECT_EQ(five[3].index, 0);
  EXPECT_EQ(five[4].index, 60);
  EXPECT_EQ(vesk::stages::dungeon_bolteron::game_data::calc_enemy_lv(5), 500);

  const auto wave = state_make_monster::plan_wave(25);
  std::map<int, int> adds;
  for (std::size_t i = 3; i < wave.size(); ++i) ++adds[wave[i].index];
  EXPECT_EQ(wave[1].index, 30);
  EXPECT_EQ(adds, (std::map<int, int>{{7, 3}, {39, 3}, {51, 3}})) << "9 of 10 adds, each kind three times";
  EXPECT_EQ(vesk::stages::dungeon_bolteron::game_data::calc_enemy_lv(25), 2500);
  EXPECT_EQ(state_make_monster::get_mini_boss_index(50), 32);
  EXPECT_EQ(state_make_monster::get_mini_boss_index(51), -1);
}

class bolteron_climb : public dungeon_battle_test::battle_stage_fixture {
 protected:
  bolteron_climb()
      : battle_stage_fixture(BOLTERON, GAME_TYPE_BOLTERON, [] { return stage_dungeon_bolteron::create(); }) {}
  void SetUp() override {
    battle_stage_fixture::SetUp();
    vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(300);
  }
  static int level() { return dungeon_info_manager::getInstance().get_current_stage(BOLTERON); }
  static int reserve() { return dungeon_bolteron_info_manager::getInstance().reserved_soul_stone(); }
  stage_dungeon_bolteron* stage() const { return dynamic_cast<stage_dungeon_bolteron*>(battle_stage()); }
  vesk::stages::dungeon_bolteron::controller* controller() const {
    return dynamic_cast<vesk::stages::dungeon_bolteron::controller*>(stage()->controller());
  }
  // The controller's death check found the enemy side wiped.
  void win() {
    ASSERT_NE(controller(), nullptr);
    ASSERT_TRUE(controller()->set_clear());
  }
  std::string level_text() const {
    auto* hud = stage()->hud_btm();
    return hud && hud->profile() && hud->profile()->txt_btm() ? hud->profile()->txt_btm()->text() : "";
  }
  static double hero_x() {
    const auto hero = vesk::obj::team::util::util_my_team::getInstance().hero();
    return hero ? hero->x() : -1e9;
  }
};

// In battle time (the frame time times the stage's game speed): the giant and its wave
// walk in over 1500 px at 700 px/s; after a clear, 1 s + 0.5 s of bridges, 2 s of
// result, 2.5 s of reset formation (the party walking on from where it stood, not an
// intro run) and 2 s of run lie before the next wave is made: 8 s.
TEST_F(bolteron_climb, a_level_walks_in_over_1500_px_and_a_clear_reaches_the_next_wave_in_8_seconds) {
  ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, 3, false));
  enter();
  double battle_ms = 0;
  // Frames until in_done, adding up the battle time they ran.
  auto battle_frames_until = [&](const std::function<bool()>& in_done) {
    battle_ms = 0;
    return frames_until(
        [&] {
          if (in_done()) return true;
          battle_ms += FRAME_MS * stage()->game_data()->game_speed();
          return false;
        },
        20000);
  };
  ASSERT_TRUE(until_state(e::STATE_MONSTER_APPEAR_MOVE));
  EXPECT_EQ(level_text(), "Lv.3/Lv.50");
  const auto& big = vesk::logic::battle::battle_manager::getInstance().enemy_monster_big();
  ASSERT_NE(big, nullptr);
  const double giant_home_x = big->x() - 1500;
  ASSERT_TRUE(battle_frames_until([&] { return state() == e::STATE_BATTLE; }));
  EXPECT_NEAR(vesk::stages::dungeon_bolteron::state::state_monster_appear::appear_duration(), 2.142857, 1e-6);
  EXPECT_NEAR(battle_ms, 2142.857, 3 * FRAME_MS);
  const auto& giant = vesk::logic::battle::battle_manager::getInstance().enemy_monster_big();
  ASSERT_NE(giant, nullptr);
  EXPECT_TRUE(giant->visible());
  EXPECT_NEAR(giant->x(), giant_home_x, 30) << "the giant walked the 1500 px back with its wave";
  EXPECT_EQ(controller()->bolteron_play_count(), 0) << "the first start of a visit is not counted";

  win();
  visited_.clear();
  double x_at_result = 0;
  double x_at_formation = 0;
  ASSERT_TRUE(battle_frames_until([&] {
    if (state() == e::STATE_RESULT) x_at_result = hero_x();
    if (state() == e::STATE_RESET_FORMATION && x_at_formation == 0) x_at_formation = hero_x();
    return state() == e::STATE_MAKE_MONSTER;
  }));
  EXPECT_NEAR(battle_ms, 8000, 8 * FRAME_MS);
  const std::vector<int> path = {e::STATE_RESULT, e::STATE_RESET_FORMATION, e::STATE_RUN, e::STATE_MAKE_MONSTER};
  ASSERT_GE(visited_.size(), path.size());
  EXPECT_EQ(std::vector<int>(visited_.end() - static_cast<long>(path.size()), visited_.end()), path)
      << ::testing::PrintToString(visited_);
  EXPECT_EQ(std::count(visited_.begin(), visited_.end(), e::STATE_INTRO_RUN), 0);
  EXPECT_NEAR(x_at_formation, x_at_result, 30) << "the party keeps its places through the stage reset";
  EXPECT_EQ(level_text(), "Lv.4/Lv.50");
  auto* ui = dynamic_cast<vesk::stages::ingame_abstract::scene::ui_scene*>(stage()->ui_scene_abstract().get());
  ASSERT_TRUE(ui && ui->game_start());
  EXPECT_EQ(ui->game_start()->txt()->text(), vesk::logic::lang::lang_manager::getInstance().get_text(
                                                 vesk::logic::lang::lang_enum::MONSTER_BIG_BOLTERON_GIANT) +
                                                 " Lv.4")
      << "the run after the reset formation names the giant and the new level";
  EXPECT_EQ(controller()->bolteron_play_count(), 1);
}

// Every kill drops one soul-stone token that lands in the ground band (400 to 550 here:
// clamped to 430..520, +-30, 50 higher for a soul stone) and flies to the counter when
// collected; none of them adds to the reserve.
TEST_F(bolteron_climb, a_kill_drops_a_token_that_rests_in_the_ground_band_and_banks_nothing) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  const auto [to_x, to_y] = vesk::contents::soul_stone::api::wallet().ui_pos();
  EXPECT_DOUBLE_EQ(to_x, 303);
  EXPECT_DOUBLE_EQ(to_y, 59);
  auto* maker = controller()->util_reward();
  ASSERT_NE(dynamic_cast<vesk::stages::dungeon_bolteron::util::util_reward*>(maker), nullptr);
  for (double y : {0.0, 480.0, 2000.0})
    EXPECT_TRUE(maker->make_reward_after_monster_dead(stage(), 700, y, 0, false, 2, 0)) << y;
  EXPECT_TRUE(maker->make_reward_after_boss_dead(stage(), 800, 300, true, 4, 3));
  const auto& tokens = stage()->reward_list()->data();
  ASSERT_EQ(tokens.size(), 4u);
  frames_until([] { return false; }, 1500);
  for (const auto& t : tokens) {
    EXPECT_EQ(t->type(), 24);
    EXPECT_GE(t->y(), 350);
    EXPECT_LE(t->y(), 500);
  }
  EXPECT_TRUE(controller()->gain_all_reward());
  ASSERT_TRUE(frames_until([&] { return tokens.empty(); }, 2000));
  EXPECT_EQ(reserve(), 0);
  EXPECT_EQ(stage()->goods_soul_stone()->txt_value()->text(), "0");
}

// A wave that cannot be made is traced and made again after 20 s of real time, not the
// normal dungeons' 30; once the enemy side is back the rebuilt wave comes in.
TEST_F(bolteron_climb, a_wave_not_in_after_20_seconds_is_made_again) {
  std::vector<std::string> errors;
  vesk::platform::set_trace_sink([&errors](const std::string& in_line) {
    // The error's own text under its one tag.
    if (in_line == "[dungeon_bolteron state_make_monster] make monster error!") errors.push_back(in_line);
  });
  enter();
  ASSERT_TRUE(until_state(e::STATE_RUN));
  auto& battle = vesk::logic::battle::battle_manager::getInstance();
  const auto side = battle.enemy_team();
  ASSERT_NE(side, nullptr);
  battle.set_enemy_team(nullptr);
  ASSERT_TRUE(until_state(e::STATE_MAKE_MONSTER));
  EXPECT_EQ(errors.size(), 1u);
  frames_until([] { return false; }, 19500);
  EXPECT_EQ(errors.size(), 1u);
  ASSERT_TRUE(frames_until([&] { return errors.size() == 2; }, 1000));
  EXPECT_EQ(state(), e::STATE_MAKE_MONSTER);
  battle.set_enemy_team(side);
  ASSERT_TRUE(until_state(e::STATE_BATTLE, 25000));
  EXPECT_FALSE(side->unit_items_alive().empty());
  vesk::platform::set_trace_sink(nullptr);
}

// Next levels and restarts count; the 15th counted start asks for a sync that is not
// forced (the forced flag left by the stage's entry is cleared).
TEST_F(bolteron_climb, the_fifteenth_counted_start_syncs_the_save_without_force) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_INTRO_RUN));
  auto& saves = vesk::logic::save_data::save_data_manager::getInstance();
  auto& hub = vesk::logic::game::game_manager::getInstance();
  (void)saves.sync(-1, true);
  for (int i = 0; i < 14; ++i) hub.dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  EXPECT_EQ(controller()->bolteron_play_count(), 14);
  EXPECT_TRUE(saves.save_force()) << "no sync before the 15th";
  hub.dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  EXPECT_EQ(controller()->bolteron_play_count(), 0);
  EXPECT_FALSE(saves.save_force());
  EXPECT_EQ(saves.state_version_load(), -1);
}

TEST_F(bolteron_climb, a_clear_banks_the_level_and_climbs_on) {
  ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, 5, false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(stage()->game_data()->stage_level(), 5);
  win();
  ASSERT_TRUE(until_state(e::STATE_RESULT, 5000));
  EXPECT_EQ(reserve(), 3);
  EXPECT_EQ(level(), 6);
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  EXPECT_EQ(stage()->game_data()->stage_level(), 6);
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), 31u);
}

// A cleared level drops every buff of the player's side before the next level: the
// heroine's buff timers and those of the side's own monsters as well.
TEST_F(bolteron_climb, a_cleared_level_drops_the_whole_sides_buffs) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  const auto& side = stage()->character_scene()->my_team();
  ASSERT_TRUE(side && side->hero());
  auto own = vesk::platform::make_node<battle_units_test::fixture_unit>(4, 900, 0, 1, battle_units_test::sheet{});
  own->start(300, 500);
  ASSERT_TRUE(side->monster_list()->add_made_unit(own, true));
  constexpr int ATTACK_UP = vesk::obj::unit::cooltime::cooltime_enum::TYPE_BUFF_ATTACK_UP;
  for (vesk::obj::unit::unit* u :
       {static_cast<vesk::obj::unit::unit*>(side->hero().get()), static_cast<vesk::obj::unit::unit*>(own.get())})
    ASSERT_GE(u->add_cooltime(ATTACK_UP, 600, true, true, false, true), 0);
  win();
  ASSERT_TRUE(until_state(e::STATE_RESULT, 5000));
  EXPECT_FALSE(side->hero()->is_exist_cooltime(ATTACK_UP)) << "the heroine's buff timer";
  EXPECT_FALSE(own->is_exist_cooltime(ATTACK_UP)) << "the side's own monster";
}

// The HUD layer carries the reserve counter, updated in the frame soul stones are banked,
// and the return button, which opens the return popup whatever the return's state.
// The climb keeps its own rules where it shares the main progression's states: the
// expedition timer stops on entry (the intro does not start it again), the start word
// waits for the run, and a cleared level counts in no clear mission, shows no
// next-stage banner and says how many soul stones it banked.
TEST_F(bolteron_climb, a_level_of_the_climb_keeps_the_climbs_rules) {
  int stops = 0;
  int starts = 0;
  auto& expeditions = vesk::test::fake<vesk::test::fake_expedition>();
  expeditions.on_stop_timer = [&stops] { return ++stops > 0; };
  expeditions.on_start_timer = [&starts](double) { return ++starts > 0; };
  std::vector<int> missions;
  auto& fake_missions = vesk::test::fake<vesk::test::fake_mission>();
  fake_missions.on_add_value = [&missions](int32_t in_index, int32_t) { missions.push_back(in_index); };
  fake_missions.on_set_value = [&missions](int32_t in_index, int32_t, bool) { missions.push_back(in_index); };
  ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, 5, false));
  enter();
  const auto ui_scene = [this] {
    return dynamic_cast<vesk::stages::ingame_abstract::scene::ui_scene*>(stage()->ui_scene_abstract().get());
  };
  bool word_in_intro = false;
  bool word_in_run = false;
  ASSERT_TRUE(frames_until(
      [&] {
        auto* ui = ui_scene();
        const bool shown = ui && ui->game_start() && ui->game_start()->visible() && ui->game_start()->alpha() > 0;
        if (state() == e::STATE_INTRO_RUN && shown) word_in_intro = true;
        if (state() == e::STATE_RUN && shown) word_in_run = true;
        return state() == e::STATE_BATTLE;
      },
      30000));
  EXPECT_FALSE(word_in_intro) << "the start word waits for the run";
  EXPECT_TRUE(word_in_run) << "the run after the entry shows the start word";
  EXPECT_EQ(ui_scene()->game_start()->txt()->text(), vesk::logic::lang::lang_manager::getInstance().get_text(
                                                         vesk::logic::lang::lang_enum::MONSTER_BIG_BOLTERON_GIANT) +
                                                         " Lv.5");
  EXPECT_GE(stops, 1) << "the expedition timer stops for the climb";
  EXPECT_EQ(starts, 0) << "and stays stopped";
  missions.clear();
  win();
  ASSERT_TRUE(until_state(e::STATE_RESULT, 5000));
  EXPECT_TRUE(missions.empty()) << "first counted: " << (missions.empty() ? -1 : missions.front());
  auto* ui = ui_scene();
  ASSERT_TRUE(ui);
  EXPECT_FALSE(ui->next_stage() && ui->next_stage()->visible() && ui->next_stage()->alpha() > 0);
  auto notice = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice_abstract>(
      vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(vesk::common_lib::popup::popup_enums::POPUP_NOTICE));
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->msg().find("영혼석 3"), std::string::npos) << notice->msg();
}

// The climb's layer has the dungeon character bar and none of the main dungeon's parts;
// the giant's gauge stays hidden while it walks in and shows when the fight begins; its
// parts stand on the lower big-monster layer, behind the party.
TEST_F(bolteron_climb, the_giant_walks_in_behind_the_party_without_its_gauge_on_the_climbs_own_hud) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_MONSTER_APPEAR_MOVE));
  auto* ui = stage()->ui_scene_abstract().get();
  ASSERT_TRUE(ui);
  EXPECT_TRUE(dynamic_cast<vesk::stages::ingame_abstract::game_ui::character_info_dungeon*>(ui->character_info()))
      << "the heroine's portrait, not the gold level-up slot";
  EXPECT_EQ(ui->slot_gold_buff(), nullptr);
  EXPECT_EQ(ui->revival_time(), nullptr);
  bool gauge_while_walking = false;
  ASSERT_TRUE(frames_until(
      [&] {
        if (state() == e::STATE_BATTLE) return true;
        auto* gauge = stage()->boss_gauge();
        if (gauge && gauge->visible() && gauge->alpha() > 0) gauge_while_walking = true;
        return false;
      },
      20000));
  EXPECT_FALSE(gauge_while_walking);
  ASSERT_TRUE(stage()->boss_gauge());
  EXPECT_TRUE(stage()->boss_gauge()->visible()) << "the fight shows the gauge";
  const auto& layer = stage()->character_scene()->character_layer();
  ASSERT_TRUE(layer);
  EXPECT_GT(layer->layer_monster_big_obj_btm()->num_children(), 0);
  EXPECT_EQ(layer->layer_monster_big_obj()->num_children(), 0) << "nothing of the giant in front of the party";
  EXPECT_TRUE(vesk::platform::render_stage_to_png(*display_,
                                                  std::string(VESK_BINARY_DIR "/screens/bolteron_giant_battle.png")));
}

TEST_F(bolteron_climb, the_hud_counts_the_reserve_and_offers_the_return) {
  ASSERT_TRUE(dungeon_bolteron_info_manager::getInstance().add_reserved_soul_stone(1234));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  const auto& counter = stage()->goods_soul_stone();
  ASSERT_TRUE(counter && stage()->btn_return());
  EXPECT_EQ(counter->txt_value()->text(), "1,234");
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/bolteron_hud_battle.png")));
  ASSERT_TRUE(dungeon_bolteron_info_manager::getInstance().add_reserved_soul_stone(5));
  EXPECT_EQ(counter->txt_value()->text(), "1,239");
  dungeon_bolteron_info_manager::getInstance().set_is_enable_return(false);
  stage()->btn_return()->btn()->dispatch_event_with(vesk::platform::display_events::TRIGGERED);
  EXPECT_TRUE(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(
                  vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN) ||
              vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(
                  vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN) != nullptr);
}

TEST_F(bolteron_climb, a_lost_level_is_fought_again_and_banks_nothing) {
  ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, 12, false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  auto* c = dynamic_cast<vesk::stages::dungeon_bolteron::controller*>(stage()->controller());
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->set_fail());
  ASSERT_TRUE(until_state(e::STATE_STAGE_FAIL_MOVE, 5000));
  EXPECT_EQ(level(), 12);
  auto* ui = dynamic_cast<vesk::stages::ingame_abstract::scene::ui_scene*>(stage()->ui_scene_abstract().get());
  ASSERT_TRUE(ui && ui->result_fail());
  EXPECT_EQ(ui->result_fail()->txt_caption()->text(), vesk::logic::lang::lang_manager::getInstance().get_text(
                                                          vesk::logic::lang::lang_enum::DUNGEON_BOLTERON_FAIL));
  // The FAIL word shows over the hidden HUD: it and every node above it are visible.
  for (const vesk::platform::display_object* n = ui->result_fail(); n; n = n->parent())
    EXPECT_TRUE(n->visible() && n->alpha() > 0) << "a node above the FAIL word is hidden";
  EXPECT_EQ(stage()->goods_soul_stone()->parent(), stage()->hud_btm()) << "the counter hides with the bottom bar";
  EXPECT_FALSE(stage()->hud_btm()->visible() && stage()->hud_btm()->alpha() > 0);
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/bolteron_hud_fail.png")));
  bool word_in_run = false;
  ASSERT_TRUE(frames_until(
      [&] {
        if (state() == e::STATE_RUN && ui->game_start()->visible() && ui->game_start()->alpha() > 0) word_in_run = true;
        return state() == e::STATE_BATTLE;
      },
      30000));
  EXPECT_TRUE(word_in_run) << "the replayed level's run shows the start word";
  EXPECT_EQ(stage()->game_data()->stage_level(), 12);
  EXPECT_EQ(reserve(), 0);
}

// The main dungeon loses a fight still undecided after 1200 s of real time; a level of
// the climb is fought to its end however long it takes.
TEST_F(bolteron_climb, a_level_has_no_time_limit) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  const int fought = level();
  // Battle time all but stands still while real time runs on in frames of 0.4 s (the
  // longest a frame counts whole).
  stage()->game_data()->set_game_speed(1e-6);
  vesk::test::frames_until(
      display_.get(), [] { return false; }, 1300.0 * 1000, 400.0);
  EXPECT_EQ(state(), e::STATE_BATTLE) << "visited " << ::testing::PrintToString(visited_);
  EXPECT_EQ(level(), fought);
}

TEST_F(bolteron_climb, the_last_level_stores_51_and_leaves_for_the_return) {
  ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(BOLTERON, 50, false));
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE));
  win();
  ASSERT_TRUE(until_state(e::STATE_RESULT, 5000));
  EXPECT_EQ(reserve(), 21);
  EXPECT_EQ(level(), 51);
  ASSERT_TRUE(frames_until(
      [] { return vesk::common_lib::stage::stage_manager::getInstance().current_stage_id() == 1u; }, 10000));
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().prev_stage_id(), 31u)
      << "the world opens the return after a finished climb";
}

}  // namespace
}  // namespace bolteron_climb_test
