// The dragon hunt headless on the fake clock: entered from the shell's game-type map
// (type 1), the real stage loads on placeholders and the party meets one dragon of the
// hunt level's strength. The first hunt starts the cooldown, keeps the main dungeon's
// bars and returns to the world after its two notices; a replay takes the boss bars and
// ends in the result popup, whose choices start the next hunt in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "contents/dungeon/ui/dungeon_dragon_result/dungeon_dragon_result.h"
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/dungeon_dragon/scene/ui_scene.h"
#include "stages/dungeon_dragon/stage_dungeon_dragon.h"
#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace dragon_run_test {

namespace vp = vesk::platform;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::contents::dungeon::logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager;
using vesk::stages::dungeon_dragon::dungeon_dragon_enum;
using vesk::stages::dungeon_dragon::stage_dungeon_dragon;
using de = dungeon_dragon_enum;
using popup_enums = vesk::common_lib::popup::popup_enums;
using result_popup = vesk::contents::dungeon::ui::dungeon_dragon_result::dungeon_dragon_result;

constexpr int DRAGON_ID = 23;
constexpr int GAME_TYPE_DRAGON_HUNT = 1;

class dragon_run : public dungeon_battle_test::battle_stage_fixture {
 protected:
  dragon_run()
      : battle_stage_fixture(DRAGON_ID, GAME_TYPE_DRAGON_HUNT, [] { return stage_dungeon_dragon::create(); }) {}

  void SetUp() override {
    battle_stage_fixture::SetUp();
    // The main dungeon is past stage 1000: the first hunt is open.
    if (auto main = records().get_item(20)) main->reset_stage(1001, 1001, 1001);
    dungeon_story_cooltime_info_manager::getInstance().clear();
  }

  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
  stage_dungeon_dragon* stage() const { return dynamic_cast<stage_dungeon_dragon*>(battle_stage()); }
  void set_level(int in_lv) {
    auto dragon = records().get_item(DRAGON_ID);
    ASSERT_NE(dragon, nullptr);
    dragon->reset_stage(in_lv, in_lv, in_lv);
  }
  std::shared_ptr<vesk::obj::unit::unit> dragon_unit() const {
    const auto& alive = stage()->character_scene()->enemy_team()->unit_items_alive();
    return alive.size() == 1 ? alive.front() : nullptr;
  }
  result_popup* result() const {
    return dynamic_cast<result_popup*>(
        vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(popup_enums::POPUP_DUNGEON_DRAGON_RESULT).get());
  }
  void png(const std::string& in_name) {
    std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
    EXPECT_TRUE(vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/") + in_name));
  }
  bool popup_ready() {
    return frames_until(
        [this] { return result() && result()->btn_challenge() && !result()->btn_challenge()->title().empty(); }, 5000);
  }
};

// The dragon room breathes in real time, whatever the battle's speed: the stage's reset
// darkens it to -0.35 and it swings to -0.25 and back, 3 s each way.
TEST_F(dragon_run, the_room_breathes_between_minus_035_and_minus_025_in_real_time) {
  set_level(1);
  enter();
  ASSERT_TRUE(until_state(de::STATE_BATTLE)) << "state " << state();
  // The fight stands still (battle time all but stopped) while real time runs on: the
  // room goes on breathing.
  stage()->game_data_abstract()->set_game_speed(1e-6);
  auto* bg = dynamic_cast<vesk::stages::ingame_abstract::bg::bg_list*>(stage()->bg());
  ASSERT_TRUE(bg);
  double lowest = 0;
  double highest = -1;
  frames_until(
      [&] {
        lowest = std::min(lowest, bg->bright());
        highest = std::max(highest, bg->bright());
        return false;
      },
      6500);
  ASSERT_EQ(state(), de::STATE_BATTLE);
  EXPECT_NEAR(lowest, -0.35, 0.01) << "the battle breathing's dark end";
  EXPECT_NEAR(highest, -0.25, 0.01) << "its light end";
  // From its dark end, under a battle three times as fast as real time.
  ASSERT_TRUE(bg->set_bright(-0.35));
  ASSERT_TRUE(bg->ani_battle());
  vp::juggler::main().set_time_scale(3);
  frames_until([] { return false; }, 1000);
  EXPECT_NEAR(bg->bright(), -0.35 + 0.1 / 3, 0.01) << "a third of the 3 s step to -0.25";
  frames_until([] { return false; }, 3000);
  ASSERT_EQ(state(), de::STATE_BATTLE);
  EXPECT_NEAR(bg->bright(), -0.25 - 0.1 / 3, 0.01) << "a third of the way back to -0.35";
  vp::juggler::main().set_time_scale(1);
}

TEST_F(dragon_run, the_first_hunt_starts_the_cooldown_and_its_clear_returns_to_the_world_after_two_notices) {
  set_level(1);
  enter();
  ASSERT_TRUE(until_state(de::STATE_BATTLE)) << "state " << state();
  EXPECT_EQ(visited_, (std::vector<int>{-1, de::STATE_MAKE_MONSTER, de::STATE_BRIDGE, de::STATE_BATTLE}));
  ASSERT_NE(dragon_unit(), nullptr);
  EXPECT_EQ(dragon_unit()->lv(), 150);
  EXPECT_FALSE(stage()->ui_scene()->is_replay_hud());
  EXPECT_GT(dungeon_story_cooltime_info_manager::getInstance().get_remain_sec(DRAGON_ID), 1);
  frames_until([] { return false; }, 500);
  png("dragon_hud_level1.png");
  ASSERT_NE(dragon_unit(), nullptr);
  dragon_unit()->dead(false);
  ASSERT_TRUE(until_state(de::STATE_CLEAR, 20000)) << "state " << state() << " " << ::testing::PrintToString(visited_);
  EXPECT_EQ(records().get_current_stage(DRAGON_ID), 2);
  EXPECT_EQ(records().get_play_count(DRAGON_ID), 1);
  EXPECT_FALSE(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_DRAGON_RESULT));
  auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
  frames_until([] { return false; }, 2500);
  EXPECT_EQ(stages.current_stage_id(), static_cast<unsigned>(DRAGON_ID)) << "the world comes 3 s after the clear";
  ASSERT_TRUE(frames_until([&] { return stages.current_stage_id() == 1; }, 3000));
}

TEST_F(dragon_run, a_replay_takes_the_boss_bars_pays_its_entry_and_its_clear_offers_the_next_and_the_same_level) {
  set_level(5);
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(1000, "test", false));
  enter();
  ASSERT_TRUE(until_state(de::STATE_BATTLE)) << "state " << state();
  ASSERT_NE(dragon_unit(), nullptr);
  EXPECT_EQ(dragon_unit()->lv(), 200 + 120 * 3);
  EXPECT_TRUE(stage()->ui_scene()->is_replay_hud());
  EXPECT_EQ(dungeon_story_cooltime_info_manager::getInstance().get_end_sec(DRAGON_ID), -1) << "replays start no wait";
  EXPECT_EQ(vesk::logic::user::user_data::getInstance().star_stone(), 800) << "goods 28 paid by the intro";
  frames_until([] { return false; }, 500);
  // The dragon's hp shows on the boss gauge across the top of the HUD.
  auto* gauge = stage()->boss_gauge();
  ASSERT_NE(gauge, nullptr);
  EXPECT_TRUE(gauge->visible());
  EXPECT_TRUE(gauge->stage() != nullptr);
  png("dragon_hud_level2.png");
  ASSERT_NE(dragon_unit(), nullptr);
  dragon_unit()->dead(false);
  ASSERT_TRUE(until_state(de::STATE_CLEAR, 20000)) << "state " << state() << " " << ::testing::PrintToString(visited_);
  EXPECT_EQ(records().get_current_stage(DRAGON_ID), 6);
  ASSERT_TRUE(popup_ready());
  auto* popup = result();
  EXPECT_TRUE(popup->is_succ());
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  const std::string lv = lang.get_text(vesk::logic::lang::lang_enum::LV);
  // A clear at stored level 5 (shown 4): the title names level 5, the level the record
  // names now.
  EXPECT_EQ(popup->txt_title()->text(),
            vesk::logic::lang::lang_manager::fill(lang.get_text(vesk::logic::lang::lang_enum::DRAGON_HUNT_RESULT),
                                                  {lv + "5", lang.get_text(vesk::logic::lang::lang_enum::SUCC)}));
  EXPECT_NE(popup->btn_challenge()->title().find(lv + "5"), std::string::npos) << popup->btn_challenge()->title();
  EXPECT_NE(popup->btn_challenge_current()->title().find(lv + "4"), std::string::npos);
  EXPECT_TRUE(popup->btn_challenge_current()->visible());
  frames_until([] { return false; }, 600);
  png("dragon_result_clear.png");
  // Offline a challenge goes nowhere (the reconnect question comes instead); the close
  // returns to the world with the record as the clear left it.
  popup->on_challenge_current();
  frames_until([] { return false; }, 700);
  EXPECT_EQ(popup->state(), result_popup::STATE_NONE);
  EXPECT_EQ(state(), de::STATE_CLEAR);
  popup->on_exit();
  auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
  ASSERT_TRUE(frames_until([&] { return stages.current_stage_id() == 1; }, 5000));
  EXPECT_EQ(records().get_current_stage(DRAGON_ID), 6);
}

TEST_F(dragon_run, a_lost_replay_offers_the_same_level_again_or_the_world) {
  set_level(7);
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(1000, "test", false));
  enter();
  ASSERT_TRUE(until_state(de::STATE_BATTLE)) << "state " << state();
  vesk::obj::team::util::util_my_team::getInstance().dead_all();
  ASSERT_TRUE(until_state(de::STATE_FAIL, 20000)) << "state " << state();
  EXPECT_EQ(records().get_current_stage(DRAGON_ID), 7);
  ASSERT_TRUE(popup_ready());
  auto* popup = result();
  EXPECT_FALSE(popup->is_succ());
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  EXPECT_NE(popup->btn_challenge()->title().find(lang.get_text(vesk::logic::lang::lang_enum::LV) + "6"),
            std::string::npos)
      << popup->btn_challenge()->title() << " " << ::testing::PrintToString(visited_);
  EXPECT_FALSE(popup->btn_challenge_current()->visible());
  EXPECT_TRUE(popup->btn_exit()->visible());
  frames_until([] { return false; }, 600);
  png("dragon_result_fail.png");
}

}  // namespace dragon_run_test
