// The whole game in one process, headless on the fake clock and offline: boot, the
// lobby, the main dungeon's battle through the start button, the way back, and the lobby
// again, with a picture of each screen under screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "gpu_main.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "main_document.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/event_loop.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/world/brain.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/stage_world.h"
#include "support/harness.h"
#include "support/whole_game.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/story/action_btn.h"
#include "ui/popups/story/story.h"
#include "ui/popups/story/story_img.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace fs = std::filesystem;
namespace vp = vesk::platform;
using vesk::common_lib::stage::stage_manager;

using vesk::test::FRAME_MS;

class game_run : public ::testing::Test {
 protected:
  void SetUp() override {
    vp::set_trace_sink([this](const std::string& in_line) {
      if (in_line.find("change_stage") == std::string::npos) return;
      changes_.push_back(in_line);
    });
    // One folder per test: ctest runs the tests of this file side by side.
    ASSERT_TRUE(game_.boot({.folder = vesk::test::whole_game::test_folder("e2e"), .seed = 3}));
    stage_ = game_.display();
    for (int i = 0; i < 10 && !game_.document()->root()->fonts_loaded(); ++i) vesk::test::frame(nullptr, 0, false);
    ASSERT_TRUE(game_.document()->root()->fonts_loaded());
  }
  void TearDown() override {
    vp::set_trace_sink(nullptr);
    stage_.reset();
    game_.shut_down();
  }

  bool frames_until(const std::function<bool()>& in_done, double in_max_ms) {
    return game_.frames_until(in_done, in_max_ms);
  }
  void run_ms(double in_ms) { game_.run_ms(in_ms); }
  static unsigned stage_id() { return vesk::test::whole_game::stage_id(); }
  static std::shared_ptr<vesk::stages::world::stage_world> world() { return vesk::test::whole_game::world(); }
  static bool lobby_idle() { return vesk::test::whole_game::lobby_idle(); }
  // A player who has seen the opening scenes and had the first pet draw: once the boot
  // has loaded the saves, the three are recorded, so the login goes straight to the idle
  // lobby.
  void as_returning_player() {
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
  }
  // Taps the field every 100 ms until the scenes are over and the lobby is idle.
  bool tap_through_scenes(double in_max_ms) {
    auto& tuto = vesk::tutorial::tutorial_manager::getInstance();
    for (double t = 0; t < in_max_ms; t += 100) {
      if (lobby_idle() && !tuto.is_playing(0) &&
          vesk::tutorial::tutorial_data_manager::getInstance().is_exist(vesk::tutorial::tutorial_enum::TYPE_INTRO))
        return true;
      run_ms(100);
      stage_->on_pointer_down(0, 740, 580);
      stage_->on_pointer_up(0, 740, 580);
    }
    return false;
  }
  static bool battle_running() {
    auto s = std::dynamic_pointer_cast<vesk::stages::ingame_abstract::stage_ingame_abstract>(
        stage_manager::getInstance().get_stage(20));
    return stage_id() == 20 && s && s->brain_abstract() && s->brain_abstract()->is_battle_mode();
  }
  // A tap in the middle of a node, as the player's finger lands.
  void tap(vp::display_object* in_node) {
    ASSERT_TRUE(in_node);
    game_.tap(*in_node);
  }
  void shot(const std::string& in_name) { EXPECT_TRUE(game_.capture(in_name)) << in_name; }

  vesk::test::whole_game game_;
  std::vector<std::string> changes_;
  std::shared_ptr<vp::display_stage> stage_;
};

TEST_F(game_run, boot_lobby_battle_back_lobby) {
  EXPECT_EQ(stage_id(), 2u);
  // The boot screen: of one picture every 100 ms while the login stage shows, the one
  // with the most on it (the curtain closes over it at the end).
  const fs::path screens = fs::path(VESK_BINARY_DIR) / "screens";
  std::uintmax_t best = 0;
  for (int i = 0; i < 600 && stage_id() == 2; ++i) {
    run_ms(100);
    shot("e2e_boot_probe.png");
    if (const auto size = fs::file_size(screens / "e2e_boot_probe.png"); size > best) {
      best = size;
      fs::copy_file(screens / "e2e_boot_probe.png", screens / "e2e_1_boot.png", fs::copy_options::overwrite_existing);
    }
  }
  fs::remove(screens / "e2e_boot_probe.png");

  // A new player taps through the remembered opening on the story talk stage and the
  // opening in the lobby; the stand-in pets' skills move the scenes on as the art's would,
  // so the opening sends the party into its dragon battle and back to the lobby.
  ASSERT_TRUE(tap_through_scenes(300000)) << "stage " << stage_id();
  EXPECT_EQ(changes_,
            (std::vector<std::string>{"[stage_manager] change_stage 0 -> 2", "[stage_manager] change_stage 2 -> 4",
                                      "[stage_manager] change_stage 4 -> 1", "[stage_manager] change_stage 1 -> 23",
                                      "[stage_manager] change_stage 23 -> 1"}));
  EXPECT_TRUE(vesk::tutorial::tutorial_data_manager::getInstance().is_exist(
      vesk::tutorial::tutorial_enum::TYPE_INTRO_REMEMBRANCE));
  run_ms(3500);  // the curtain fades out over 3 s
  shot("e2e_3_lobby.png");

  // The first start shows the eight-page intro comic on the story stage; the player
  // skips it (skip, then yes) and the battle follows.
  world()->ui_scene()->btn_start()->on_tap();
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  auto comic = [&popups] {
    return std::dynamic_pointer_cast<vesk::ui::popups::story::story>(
        popups.get_popup(vesk::common_lib::popup::popup_enums::POPUP_STORY));
  };
  ASSERT_TRUE(frames_until([&] { return stage_id() == 3 && comic() && comic()->is_complete_story_img(); }, 60000))
      << "stage " << stage_id();
  EXPECT_EQ(comic()->story_index(), 1);
  EXPECT_EQ(comic()->page_view()->img_count(), 8);
  run_ms(1500);
  shot("e2e_4_intro.png");
  tap(comic()->btn_skip()->btn().get());
  run_ms(600);
  auto confirm = popups.get_popup(vesk::common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM);
  ASSERT_TRUE(confirm && popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM));
  tap(std::static_pointer_cast<vesk::ui::popups::common_confirm::common_confirm>(confirm)->btn_action()->btn().get());
  ASSERT_TRUE(frames_until(battle_running, 60000)) << "stage " << stage_id();
  EXPECT_TRUE(vesk::logic::services::stories().is_exist(1));
  run_ms(1500);
  shot("e2e_5_battle.png");

  // The back key asks whether to go back; yes leads to the lobby.
  vp::device_services::getInstance().notify_back_key();
  run_ms(600);
  shot("e2e_6_back.png");
  auto box = std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(
      vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(vesk::common_lib::popup::popup_enums::POPUP_COMMON));
  ASSERT_TRUE(box);
  auto yes = box->btn(vesk::ui::popups::common::common_popup::BTN_OK);
  ASSERT_TRUE(yes);
  auto r = yes->get_bounds(stage_.get());
  stage_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
  stage_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
  ASSERT_TRUE(frames_until(lobby_idle, 60000)) << "stage " << stage_id();
  EXPECT_EQ(stage_manager::getInstance().prev_stage_id(), 20u);
  run_ms(3500);
  shot("e2e_7_lobby.png");
}

// The headless start option presses start as soon as the lobby is the current stage,
// while the lobby is still loading: the lobby that finishes loading after it was left
// must stay hidden, so that the battle is what the frame shows.
TEST_F(game_run, a_start_while_the_lobby_still_loads_shows_the_battle) {
  as_returning_player();
  ASSERT_TRUE(frames_until([] { return stage_id() == 1; }, 60000)) << "stage " << stage_id();
  ASSERT_FALSE(lobby_idle());
  // What the lobby's start does, before the lobby could offer its button.
  vesk::logic::game::game_manager::getInstance().set_game_type(vesk::logic::game::game_enum::GAME_TYPE_NORMAL);
  EXPECT_TRUE(vesk::logic::game::game_etc_manager::getInstance().show_curtain_before_next_stage());
  ASSERT_TRUE(frames_until(battle_running, 60000)) << "stage " << stage_id();
  run_ms(4000);
  ASSERT_TRUE(world());
  EXPECT_FALSE(world()->visible());
  const auto px = vp::capture_pixels(*stage_);
  ASSERT_GT(px.width, 0);
  int lit = 0;
  for (uint32_t p : px.rgba) lit += (p >> 8) != 0;
  EXPECT_GT(lit, static_cast<int>(px.rgba.size()) / 2);
  shot("e2e_start_while_loading.png");
}

// A battle further on (stage 15, where the scenery changes), pictured as the player sees it.
TEST_F(game_run, a_battle_at_stage_15_is_drawn) {
  as_returning_player();
  ASSERT_TRUE(frames_until(lobby_idle, 60000)) << "stage " << stage_id();
  run_ms(3500);
  ASSERT_TRUE(vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(20, 15, false));
  // A player who has come this far has had the battle tutorials of the first stages.
  for (int id : {vesk::tutorial::tutorial_enum::TYPE_LEVEL_UP, vesk::tutorial::tutorial_enum::TYPE_SPEED_BUFF,
                 vesk::tutorial::tutorial_enum::TYPE_TAP_DRAGON, vesk::tutorial::tutorial_enum::TYPE_PET_TAKE_2})
    vesk::tutorial::tutorial_data_manager::getInstance().push_data(id, true);
  world()->ui_scene()->btn_start()->on_tap();
  ASSERT_TRUE(frames_until(battle_running, 60000)) << "stage " << stage_id();
  run_ms(1500);
  auto s = std::dynamic_pointer_cast<vesk::stages::ingame_abstract::stage_ingame_abstract>(
      stage_manager::getInstance().get_stage(20));
  ASSERT_TRUE(s && s->game_data_abstract());
  EXPECT_EQ(s->game_data_abstract()->stage_level(), 15);
  shot("e2e_battle_stage_15.png");
}

}  // namespace
