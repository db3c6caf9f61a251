// A whole battle of the test stage kind, headless on the fake clock: entered from the
// shell's game-type map, loaded on placeholders, two acts of enemy waves fought with the
// real sides and bullets, the last kill's slow motion and the one stage clear, gold that
// drops and is collected, the save and the way back to the lobby; then a second entry,
// game speed x2.5 and the pause under a popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "common_lib/file_loader/file_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "logic/user/user_data.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit_list.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/storage.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/text_field.h"
#include "service_installer.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/util/asset_loader.h"
#include "stages/world/stage_world.h"
#include "support/fake_services.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "support/row_unit.h"
#include "support/test_kind.h"
#include "support/test_tables.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/shake.h"

namespace {

namespace vp = vesk::platform;
using json = nlohmann::json;
using stage_kind_test::log;

using vesk::test::FRAME_MS;

// Monster rows of the table's form, weak enough for the heroine to clear two acts.
const char* WAVE_MONSTER_ROWS = R"([
  {"i": 0, "b_a": 6, "b_d": 0, "b_h": 40, "m": 90, "a_s": 1.2, "o_w": 50, "o_h": 60, "r": 0, "ra_o": 10, "p_t": 0, "a_t": 0},
  {"i": 1, "b_a": 5, "b_d": 0, "b_h": 30, "m": 120, "a_s": 0.9, "o_w": 40, "o_h": 50, "r": 0, "ra_o": 5, "p_t": 0, "a_t": 0},
  {"i": 2, "b_a": 4, "b_d": 0, "b_h": 30, "m": 70, "a_s": 1.5, "o_w": 44, "o_h": 56, "r": 1, "ra_o": 260, "p_t": 0, "a_t": 0},
  {"i": 3, "b_a": 4, "b_d": 0, "b_h": 25, "m": 100, "a_s": 1.1, "o_w": 48, "o_h": 40, "r": 0, "ra_o": 10, "p_t": 0, "a_t": 0},
  {"i": 4, "b_a": 8, "b_d": 1, "b_h": 60, "m": 60, "a_s": 1.6, "o_w": 80, "o_h": 90, "r": 0, "ra_o": 20, "p_t": 0, "a_t": 0}
])";

class ingame_battle_run : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-stages" / (std::string(info->name()) + ".db");
    clock_ = vesk::test::boot_process(db_path_);
    ASSERT_TRUE(clock_);
    display_ = vesk::test::boot_display();
    display_->set_color(0x203040);
    // The shell's registry: the test kind behind the normal dungeon's id.
    vesk::test::boot_stages([](unsigned in_id) -> std::shared_ptr<vesk::common_lib::stage::stage_abstract> {
      // The PvP id too, for what a start does differently there.
      if (in_id == 20 || in_id == 34) return stage_kind_test::test_stage::create();
      if (in_id == 1) return vesk::stages::world::stage_world::create();
      return nullptr;
    });

    // The player has watched the intro comic, which would otherwise come before the battle.
    (void)vesk::logic::services::stories().push_data(1, false);
    log() = {};
    rows_ = json::parse(WAVE_MONSTER_ROWS);
    // The waves' monsters are built from the rows above with a model without art.
    vesk::test::fake<vesk::test::fake_enemy_side>().on_make_reserved_item =
        [this](vesk::obj::unit::unit_list& in_list, const vesk::obj::unit::data::unit_reserve_data& in_e) {
          auto m =
              vp::make_node<battle_units_test::row_unit>(in_e.type(), in_e.index(), 2, rows_[in_e.index()], in_e.lv());
          m->start(1000, 475);
          in_list.add_made_unit(m, true);
          auto side = enemy_side();
          const int type = in_e.type(), index = in_e.index();
          vp::event_loop::getInstance().set_timeout(
              [side, type, index] {
                if (auto s = side.lock()) s->loaded_reserve_item(type, index);
              },
              1);
          return true;
        };
    log().on_hero = [this] { put_heroine(); };
    log().on_contents = [this] { watch_scenery(); };
    vesk::test::fake<vesk::test::fake_mission>().on_add_play_time = [this](double in_s) { play_time_ += in_s; };
    vesk::test::start_clocks();
  }

  void TearDown() override {
    log() = {};
    scenery_handles_.clear();
    vesk::test::shut_down(display_);
  }

  std::shared_ptr<stage_kind_test::test_stage> stage() const {
    return std::dynamic_pointer_cast<stage_kind_test::test_stage>(
        vesk::common_lib::stage::stage_manager::getInstance().get_stage(20));
  }
  std::weak_ptr<vesk::obj::team::enemy_team> enemy_side() const {
    auto s = stage();
    return s && s->character_scene() ? s->character_scene()->enemy_team() : nullptr;
  }

  void put_heroine() {
    auto s = stage();
    if (!s || !s->character_scene() || !s->character_scene()->my_team()) return;
    const json hero_row = json::parse(vesk::common_lib::data::embed_data::get("hero"))[0];
    auto hero = vp::make_node<battle_units_test::row_unit>(0, 9999, 1, hero_row, 40);
    hero->start(300, 475);
    hero->set_id(9999);
    s->character_scene()->my_team()->set_hero(hero);
    hero->reset();
  }

  // The time at which the last scenery list reported its load.
  void watch_scenery() {
    auto s = stage();
    for (vp::event_dispatcher* list :
         {static_cast<vp::event_dispatcher*>(s->bg()), static_cast<vp::event_dispatcher*>(s->field())})
      scenery_handles_.push_back(vp::listen(*list,
                                            vesk::stages::ingame_abstract::util::asset_loader::EVENT_COMPLETE_LOAD,
                                            [this](const auto&) { scenery_loaded_at_ = clock_->now_ms(); }));
  }

  void frame() { vesk::test::frame(display_.get(), FRAME_MS); }
  // Frames until in_done holds; false after in_max_ms of game time.
  bool frames_until(const std::function<bool()>& in_done, double in_max_ms) {
    return vesk::test::frames_until(display_.get(), in_done, in_max_ms, FRAME_MS);
  }
  bool started() const { return std::find(log().steps.begin(), log().steps.end(), "start") != log().steps.end(); }
  unsigned current_stage() const { return vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(); }

  // Enters through the game-type map (type 0, the normal dungeon) and runs until the
  // battle has started.
  void enter() {
    vesk::logic::game::game_manager::getInstance().set_game_type(0);
    ASSERT_TRUE(vesk::logic::game::game_etc_manager::getInstance().next_stage());
    ASSERT_EQ(current_stage(), 20u);
    ASSERT_TRUE(frames_until([this] { return started(); }, 10000)) << "the battle never started";
  }

  std::shared_ptr<vp::fake_clock> clock_;
  std::shared_ptr<vp::display_stage> display_;
  std::filesystem::path db_path_;
  json rows_;
  std::vector<vp::listener_handle> scenery_handles_;
  double scenery_loaded_at_ = -1;
  double play_time_ = 0;
};

TEST_F(ingame_battle_run, two_acts_are_won_with_one_clear_each_and_the_stage_saves_and_leaves) {
  enter();
  auto s = stage();
  // Started 200 ms (rounded up to the next frame) after the last scenery list loaded;
  // the scenery is drawn, the stage shown.
  ASSERT_GE(scenery_loaded_at_, 0);
  const double started_at = clock_->now_ms();
  EXPECT_GE(started_at - scenery_loaded_at_, 200);
  EXPECT_LT(started_at - scenery_loaded_at_, 200 + FRAME_MS + 1);
  EXPECT_TRUE(s->visible());
  EXPECT_TRUE(s->bg()->is_loaded());
  EXPECT_TRUE(s->field()->is_loaded());
  EXPECT_FALSE(vesk::loading::loading_manager::getInstance().is_show_circle());
  auto* data = s->game_data_abstract();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->max_act(), 2);
  // The player plays at x1: the end of the battle then slows to 0.4.
  vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_1X);
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_REFRESH_SPEED);

  const double gold_before = vesk::logic::user::user_data::getInstance().gold();
  const auto saves_before = vesk::logic::user::user_data::getInstance().save_requests();
  size_t most_drops = 0;
  bool curtain_seen = false, saved_before_curtain = false, png = false;
  const bool left = frames_until(
      [&] {
        if (auto live = stage(); live && live->reward_list())
          most_drops = std::max(most_drops, live->reward_list()->data().size());
        if (!png && s->character_scene() && s->character_scene()->enemy_team() &&
            s->character_scene()->enemy_team()->unit_items_alive().size() >= 5) {
          png = vp::capture_png(*display_, std::string(VESK_BINARY_DIR "/screens/ingame_battle_run.png"));
        }
        if (!curtain_seen && vesk::loading::loading_manager::getInstance().is_show_curtain()) {
          curtain_seen = true;
          saved_before_curtain = vesk::logic::user::user_data::getInstance().save_requests() > saves_before;
        }
        return current_stage() == 1;
      },
      240000);
  ASSERT_TRUE(left) << "steps: " << log().steps.size() << " clears: " << log().clears;

  // Two acts, each cleared exactly once, the second by the last enemy in slow motion.
  EXPECT_EQ(log().clears, 2);
  EXPECT_EQ(log().steps, (std::vector<std::string>{"start", "clear act 1", "clear act 2"}));
  EXPECT_TRUE(log().saw_slow_motion);
  EXPECT_DOUBLE_EQ(log().speed_at_last_kill, 0.4);
  // Every kill paid its gold at once, and the coins flew and were collected.
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().gold() - gold_before,
                   stage_kind_test::ENEMY_COUNT * stage_kind_test::GOLD_PER_KILL);
  EXPECT_GT(most_drops, 0u);
  // Saved, then the curtain, then the lobby, which disposed the battle.
  EXPECT_TRUE(curtain_seen);
  EXPECT_TRUE(saved_before_curtain);
  EXPECT_EQ(s->brain_abstract(), nullptr);
  EXPECT_EQ(s->controller(), nullptr);
  EXPECT_EQ(s->character_scene(), nullptr);
  EXPECT_FALSE(s->visible());
  EXPECT_TRUE(png);
}

TEST_F(ingame_battle_run, a_debug_row_shows_debug_messages_small_and_clear_of_the_hud) {
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  enter();
  auto s = stage();
  const auto& txt = s->txt_debug();
  ASSERT_TRUE(txt);
  vesk::logic::game::game_manager::getInstance().dispatch_debug_msg("onFailLoad : /a/long/path/monster_ball.xml");
  EXPECT_TRUE(txt->visible());
  EXPECT_EQ(txt->text(), "onFailLoad : /a/long/path/monster_ball.xml");
  // One small line in the field's free strip: below the top bar with the stage number
  // (which reaches y 100), above the character bar (from y 548), right of the left
  // button column (to x 80).
  EXPECT_LE(txt->font_size(), 16);
  EXPECT_GE(txt->y(), 140);
  EXPECT_LE(txt->y() + txt->height(), 548);
  EXPECT_GE(txt->x(), 90);
  EXPECT_LE(txt->x() + txt->width(), 1360);
  // A file of the content folder that cannot be read is named relative to that folder.
  const std::string content = (std::filesystem::path(VESK_BINARY_DIR) / "test-tmp" / "no-content").string() + "/";
  vesk::conf::set_baseurl(content);
  vesk::conf::set_cdnurl(content);
  bool failed = false;
  namespace fl = vesk::common_lib::file_loader;
  const auto on_data =
      fl::make_callback<void(const std::string&, const std::string&)>([](const std::string&, const std::string&) {});
  const auto on_fail = fl::make_callback<void(const std::string&)>([&](const std::string&) { failed = true; });
  ASSERT_TRUE(fl::file_loader::getInstance().load_json(content + "images/monster/ball.json", on_data, on_fail));
  for (int i = 0; i < 10 && !failed; ++i) frame();
  ASSERT_TRUE(failed);
  EXPECT_EQ(txt->text(), "onFailLoad : images/monster/ball.json");
  vesk::logic::game::game_manager::getInstance().dispatch_debug_msg("");
  EXPECT_FALSE(txt->visible());
  vesk::conf::clear();
}

TEST_F(ingame_battle_run, a_second_entry_builds_fresh_and_hears_each_event_once) {
  enter();
  auto s = stage();
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_PAUSE);
  EXPECT_TRUE(s->game_data_abstract()->is_pause());
  // Leave through the back-key question's answer.
  vesk::logic::game::game_etc_manager::getInstance().exit_ingame(0);
  ASSERT_TRUE(frames_until([this] { return current_stage() == 1; }, 5000));
  EXPECT_EQ(s->brain_abstract(), nullptr);
  vesk::loading::loading_manager::getInstance().hide_curtain(0);

  log().steps.clear();
  enter();
  ASSERT_NE(s->brain_abstract(), nullptr);
  EXPECT_EQ(log().brains, 2);
  // Nothing of the first battle survives: no pause, act 1, no gathered rewards.
  EXPECT_FALSE(s->game_data_abstract()->is_pause());
  EXPECT_EQ(s->game_data_abstract()->act(), 1);
  EXPECT_TRUE(s->game_data_abstract()->gain_reward_vec().empty());
  const int bgm_before = log().bgm_calls;
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_PLAY_BGM);
  EXPECT_EQ(log().bgm_calls, bgm_before + 1);
  // One frame runs the battle once: one frame listener.
  ASSERT_TRUE(frames_until([this] { return stage()->brain_abstract()->is_battle_mode(); }, 5000));
  const double before = log().battle_time;
  frame();
  const double speed = s->game_data_abstract()->game_speed();
  EXPECT_NEAR(log().battle_time - before, vesk::logic::game::game_manager::getInstance().elapsed_time() * speed, 1e-9);
}

// A pet's global ability that changed since the party's last rebuild (a level or a
// reinforcement reached) counts from the next battle's start.
TEST_F(ingame_battle_run, a_battle_start_rebuilds_the_party_pets_global_buffs_for_its_stage) {
  auto rows = json::parse(vesk::common_lib::data::embed_data::get("pet"));
  rows[5]["ab_i"] = 93;
  rows[5]["ab_r"] = 0.5;
  rows[5]["ab_p"] = 1;
  ASSERT_TRUE(::vesk::test::load_test_table(vesk::obj::pet::logic::data::local_data::getInstance(), rows.dump()));
  ASSERT_NE(vesk::obj::pet::logic::info::pet_info_manager::getInstance().add_item(5, false), nullptr);
  (void)vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().party_add(0, 5);
  auto& store = vesk::logic::global_buff::global_buff_ability_manager::getInstance();
  const auto heroine_has_93 = [&store] { return store.get_ability_stat_data(93, 1, 20, 1, 0, -1, -1, -1) != nullptr; };
  (void)vesk::logic::global_buff::global_buff_manager::getInstance().reset_part(1, 20, 2);
  ASSERT_FALSE(heroine_has_93());
  enter();
  EXPECT_TRUE(heroine_has_93());
}

TEST_F(ingame_battle_run, a_battle_left_while_loading_builds_nothing_afterwards) {
  vesk::logic::game::game_manager::getInstance().set_game_type(0);
  ASSERT_TRUE(vesk::logic::game::game_etc_manager::getInstance().next_stage());
  auto s = stage();
  ASSERT_EQ(s->brain_abstract(), nullptr) << "still loading";
  ASSERT_TRUE(vesk::common_lib::stage::stage_manager::getInstance().change_stage(1));
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(s->brain_abstract(), nullptr) << "the load went on after the stage left";
  EXPECT_EQ(s->character_scene(), nullptr);
  EXPECT_FALSE(started());
  // The next entry builds and starts as usual.
  vesk::loading::loading_manager::getInstance().hide_curtain(0);
  enter();
}

TEST_F(ingame_battle_run, at_x2_5_one_real_second_is_two_and_a_half_seconds_of_battle) {
  enter();
  auto s = stage();
  vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_REFRESH_SPEED);
  ASSERT_TRUE(frames_until([this] { return stage()->brain_abstract()->is_battle_mode(); }, 5000));
  EXPECT_DOUBLE_EQ(s->game_data_abstract()->game_speed(), 2.5);

  const double battle_before = log().battle_time;
  const double skeleton_before = vp::skeleton_world_clock::getInstance().elapsed_time();
  const double play_before = play_time_;
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_NEAR(log().battle_time - battle_before, 2.5, 1e-6);
  EXPECT_NEAR(vp::skeleton_world_clock::getInstance().elapsed_time() - skeleton_before, 2.5, 1e-6);
  EXPECT_NEAR(play_time_ - play_before, 1.0, 1e-6);

  // A shake asked for 1 s of battle lasts 0.4 real seconds.
  ASSERT_TRUE(s->shake_start(1));
  EXPECT_DOUBLE_EQ(s->shake()->duration(), 0.4);
  for (int i = 0; i < 23; ++i) frame();  // 0.383 s
  EXPECT_TRUE(s->shake()->is_playing());
  frame();
  frame();
  EXPECT_FALSE(s->shake()->is_playing());
}

TEST_F(ingame_battle_run, a_popup_holds_the_pause_which_lifts_one_frame_after_it_closes) {
  enter();
  auto s = stage();
  ASSERT_TRUE(frames_until([this] { return stage()->brain_abstract()->is_battle_mode(); }, 5000));
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(popups.show_common_popup("", "?", {}));
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_PAUSE);
  const double battle = log().battle_time;
  const double skeleton = vp::skeleton_world_clock::getInstance().elapsed_time();
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_TRUE(s->game_data_abstract()->is_pause());
  EXPECT_DOUBLE_EQ(log().battle_time, battle);
  EXPECT_DOUBLE_EQ(vp::skeleton_world_clock::getInstance().elapsed_time(), skeleton);

  popups.hide(2);
  // The frame that finds no popup lifts the pause and does no battle work.
  ASSERT_TRUE(frames_until([&] { return !popups.is_show_anyting(); }, 2000));
  if (s->game_data_abstract()->is_pause()) frame();
  EXPECT_FALSE(s->game_data_abstract()->is_pause());
  EXPECT_DOUBLE_EQ(log().battle_time, battle);
  frame();
  EXPECT_GT(log().battle_time, battle);
}

}  // namespace

namespace {

TEST_F(ingame_battle_run, under_the_sleep_screen_the_battle_closes_the_popups_and_runs_on) {
  enter();
  auto s = stage();
  ASSERT_TRUE(frames_until([this] { return stage()->brain_abstract()->is_battle_mode(); }, 5000));
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(popups.show_common_popup("", "?", {}));
  ASSERT_TRUE(popups.show(vesk::common_lib::popup::popup_enums::POPUP_SLEEP_DISPLAY));
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_PAUSE);
  // Once its loading circle is gone the pause is lifted, the message box still open.
  const double battle = log().battle_time;
  ASSERT_TRUE(frames_until([&] { return !s->game_data_abstract()->is_pause(); }, 2000));
  EXPECT_DOUBLE_EQ(log().battle_time, battle);
  EXPECT_TRUE(popups.is_sleeping());
  ASSERT_TRUE(frames_until([&] { return !popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON); }, 2000));
  EXPECT_GT(log().battle_time, battle);
  EXPECT_FALSE(s->game_data_abstract()->is_pause());
}

}  // namespace

namespace {

TEST_F(ingame_battle_run, a_start_on_scenery_already_loaded_runs_at_once) {
  enter();
  auto s = stage();
  // Nothing to load: the start runs within the call (no 200 ms wait), the stage stays
  // shown.
  log().steps.clear();
  ASSERT_TRUE(s->controller()->start_game(true));
  EXPECT_EQ(log().steps, std::vector<std::string>{"start"});
  EXPECT_TRUE(s->visible());
}

TEST_F(ingame_battle_run,
       a_start_shows_the_currency_bar_two_frames_later_but_hides_it_in_pvp_and_leaves_it_in_tutorials) {
  using vesk::common_lib::popup::popup_enums;
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
  struct row {
    const char* what;
    unsigned stage;
    int tutorial;
    bool shown_before, shown_after;
  };
  const row rows[] = {
      {"main dungeon", 20, 0, false, true},      {"opening tutorial", 20, 1, false, false},
      {"trial intro", 20, 31, true, true},       {"pvp", 34, 0, true, false},
      {"pvp in a tutorial", 34, 31, true, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    if (stages.current_stage_id() != r.stage) {
      vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = nullptr;
      log().steps.clear();
      log().on_contents = nullptr;  // the fixture watches the scenery of stage 20 only
      ASSERT_TRUE(stages.change_stage(r.stage));
      ASSERT_TRUE(frames_until([this] { return started(); }, 10000));
      frames_until([] { return false; }, 100);
    }
    auto s = std::dynamic_pointer_cast<vesk::stages::ingame_abstract::stage_ingame_abstract>(stages.current_stage());
    ASSERT_TRUE(s);
    vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = [&r](int in_type) {
      return r.tutorial != 0 && (in_type == 0 || in_type == r.tutorial);
    };
    if (r.shown_before)
      popups.show(popup_enums::POPUP_STAT);
    else
      popups.hide(popup_enums::POPUP_STAT);
    ASSERT_EQ(popups.is_show(popup_enums::POPUP_STAT), r.shown_before);
    ASSERT_TRUE(s->controller()->start_game(true));
    frame();
    EXPECT_EQ(popups.is_show(popup_enums::POPUP_STAT), r.stage == 34 && r.tutorial == 0 ? false : r.shown_before)
        << "one frame in";
    frame();
    frame();
    EXPECT_EQ(popups.is_show(popup_enums::POPUP_STAT), r.shown_after);
  }
  vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = nullptr;
}

TEST_F(ingame_battle_run, the_shake_event_follows_the_game_effect_option_and_its_stop_always_stops) {
  enter();
  auto s = stage();
  auto& hub = vesk::logic::game::game_manager::getInstance();
  auto& settings = vesk::logic::game::save_data::getInstance();
  settings.set_use_game_effect(false);
  hub.dispatch_event("shake", 1.0);
  EXPECT_FALSE(s->shake()->is_playing());
  settings.set_use_game_effect(true);
  hub.dispatch_event("shake", 1.0);
  EXPECT_TRUE(s->shake()->is_playing());
  settings.set_use_game_effect(false);
  hub.dispatch_event("shake_stop");
  EXPECT_FALSE(s->shake()->is_playing());
  EXPECT_FALSE(s->shake_start(0));
}

}  // namespace

namespace {

TEST_F(ingame_battle_run, bullets_are_made_only_in_battle_mode) {
  enter();
  auto s = stage();
  ASSERT_TRUE(frames_until([this] { return stage()->brain_abstract()->is_battle_mode(); }, 5000));
  auto cs = s->character_scene();
  auto hero = cs->my_team()->hero();
  ASSERT_FALSE(cs->enemy_team()->unit_items_alive().empty());
  auto enemy = cs->enemy_team()->unit_items_alive().front();
  auto shoot = [&] {
    return vesk::obj::bullet::logic::bullet_manager::getInstance().make_bullet(
        hero, enemy, 1, 1, 0, -1, 0, 0, -1, nullptr, 0, 0, 0, false, 0, 0, false, false, 0, false);
  };
  // A bullet without flight time lands within the call: count the landings.
  int landed = 0;
  auto h = vp::listen(*s->bullet_list(), vesk::obj::bullet::ui::bullet_list::EVENT_HURT_TARGET,
                      [&](const vp::common_event&) { ++landed; });
  ASSERT_TRUE(s->brain_abstract()->set_idle_state());
  EXPECT_TRUE(shoot());
  EXPECT_EQ(landed, 0);
  ASSERT_TRUE(s->brain_abstract()->set_battle_state());
  EXPECT_TRUE(shoot());
  EXPECT_EQ(landed, 1);
}

}  // namespace
