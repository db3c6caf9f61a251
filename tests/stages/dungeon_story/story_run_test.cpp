// The main progression dungeon headless on the fake clock: entered from the shell's
// game-type map, the real stage loads on placeholders, the heroine fights stage 1's
// seeded wave with the real monsters, and the clear records stage 2 and starts it; a
// failure drops one stage; the 31st start of a stay syncs the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "back_btn_manager.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/skill_obj/skill_obj_list.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/unit.h"
#include "platform/core/clock.h"
#include "platform/core/storage.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "service_installer.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/controller.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/world/stage_world.h"
#include "support/fake_services.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "support/skill_tables.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace vp = vesk::platform;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::obj::hero::logic::info::hero_info_manager;
using vesk::stages::dungeon_story::dungeon_story_enum;
using vesk::stages::dungeon_story::stage_dungeon_story;

using dungeon_battle_test::STORY;
using vesk::test::FRAME_MS;

class story_run : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-dungeons" / (std::string(info->name()) + ".db");
    clock_ = vesk::test::boot_process(db_path_);
    ASSERT_TRUE(clock_);
    display_ = vesk::test::boot_display();
    vesk::test::boot_stages([](unsigned in_id) -> std::shared_ptr<vesk::common_lib::stage::stage_abstract> {
      if (in_id == STORY) return stage_dungeon_story::create();
      if (in_id == 1) return vesk::stages::world::stage_world::create();
      return nullptr;
    });
    for (int id : dungeon_battle_test::BATTLE_TUTORIALS_DONE)
      vesk::tutorial::tutorial_data_manager::getInstance().push_data(id, false);
    // The player has watched the intro comic, which would otherwise come before the battle.
    (void)vesk::logic::services::stories().push_data(1, false);
    vesk::test::start_clocks();
  }

  void TearDown() override { vesk::test::shut_down(display_); }

  std::shared_ptr<stage_dungeon_story> stage() const {
    return std::dynamic_pointer_cast<stage_dungeon_story>(
        vesk::common_lib::stage::stage_manager::getInstance().get_stage(STORY));
  }
  int state() const {
    auto s = stage();
    return s && s->brain() ? s->brain()->current_state_type() : -1;
  }
  static int record_stage() { return dungeon_info_manager::getInstance().get_current_stage(STORY); }

  // Records each state the stage passes through on the way.
  bool frames_until(const std::function<bool()>& in_done, double in_max_ms) {
    return vesk::test::frames_until(
        display_.get(),
        [&] {
          if (const int now = state(); visited_.empty() || visited_.back() != now) visited_.push_back(now);
          return in_done();
        },
        in_max_ms, FRAME_MS);
  }

  // Enters through the game-type map (type 0, the normal dungeon) and runs until the
  // enemies of the first wave are on the field.
  void enter() {
    vesk::logic::game::game_manager::getInstance().set_game_type(0);
    ASSERT_TRUE(vesk::logic::game::game_etc_manager::getInstance().next_stage());
    ASSERT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), unsigned(STORY));
    ASSERT_TRUE(frames_until([this] { return state() == dungeon_story_enum::STATE_BATTLE; }, 30000))
        << "state " << state();
  }

  std::shared_ptr<vp::fake_clock> clock_;
  std::shared_ptr<vp::display_stage> display_;
  std::filesystem::path db_path_;
  std::vector<int> visited_;  // the brain states in the order entered, as seen per frame
};

TEST_F(story_run, stage_one_is_fought_to_a_clear_and_the_run_goes_on_to_stage_two) {
  ASSERT_EQ(record_stage(), 1);
  // Alone, a level-1 heroine falls to the three tutorial skeletons of the table; at
  // level 20 she clears them.
  hero_info_manager::getInstance().info()->set_level(20);
  enter();
  auto s = stage();
  auto enemies = s->character_scene()->enemy_team();
  EXPECT_EQ(enemies->unit_items_alive().size(), 3u);
  ASSERT_NE(s->character_scene()->my_team()->hero(), nullptr);
  ASSERT_TRUE(frames_until([] { return record_stage() == 2; }, 240000)) << "state " << state();
  EXPECT_EQ(dungeon_info_manager::getInstance().get_play_count(STORY), 1);
  EXPECT_EQ(dungeon_info_manager::getInstance().get_max_stage_all_time(STORY), 2);
  // The next start runs stage 2: two enemies this time.
  ASSERT_TRUE(frames_until([this] { return state() == dungeon_story_enum::STATE_BATTLE; }, 30000));
  EXPECT_EQ(s->character_scene()->enemy_team()->unit_items_alive().size(), 2u);
  EXPECT_EQ(s->game_data()->appear_enemy_count(), 2);
}

TEST_F(story_run, a_failed_stage_drops_one_stage_and_the_run_starts_again_there) {
  auto& records = dungeon_info_manager::getInstance();
  records.set_current_stage(STORY, 50, false);
  enter();
  // The level-1 heroine alone falls to stage 50's seven enemies.
  ASSERT_TRUE(frames_until([this] { return state() == dungeon_story_enum::STATE_STAGE_FAIL_MOVE; }, 120000))
      << "state " << state();
  EXPECT_EQ(record_stage(), 49);
  EXPECT_EQ(records.get_max_stage_all_time(STORY), 50);
  EXPECT_EQ(records.get_play_count(STORY), 0);
  ASSERT_TRUE(frames_until([this] { return state() == dungeon_story_enum::STATE_BATTLE; }, 30000));
  EXPECT_EQ(stage()->character_scene()->enemy_team()->unit_items_alive().size(), 6u);
}

TEST_F(story_run, a_fail_throws_away_the_skill_objects_still_on_the_field) {
  vesk::test::load_skill_tables();
  enter();
  auto s = stage();
  auto hero = s->character_scene()->my_team()->hero();
  const auto targets = s->character_scene()->enemy_team()->unit_items_alive();
  ASSERT_TRUE(hero && !targets.empty());
  constexpr int SPEAR_RAIN = 71;  // falls over many frames
  auto values = std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(27, -1, 1, 1, -1, nullptr, 1,
                                                                                           false, 0, 0, false);
  ASSERT_TRUE(vesk::obj::skill_obj::skill_obj_manager::getInstance().make_skill(SPEAR_RAIN, hero, {targets[0]}, false,
                                                                                std::move(values), 0, 0));
  ASSERT_EQ(s->skill_obj()->obj_vec().size(), 1u);
  auto* c = dynamic_cast<vesk::stages::dungeon_story::controller*>(s->controller());
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->set_fail());  // the fail state runs at once, then bridges to the walk
  EXPECT_TRUE(s->skill_obj()->obj_vec().empty());
  vesk::test::clear_skill_tables();
}

TEST_F(story_run, the_thirty_first_start_of_a_stay_syncs_and_counts_again_from_zero) {
  enter();
  auto* c = dynamic_cast<vesk::stages::dungeon_story::controller*>(stage()->controller());
  ASSERT_NE(c, nullptr);
  // The first start after the show does not count.
  EXPECT_EQ(c->play_count(), 0);
  auto& hub = vesk::logic::game::game_manager::getInstance();
  for (int i = 0; i < 30; ++i) hub.dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  EXPECT_EQ(c->play_count(), 30);
  hub.dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  EXPECT_EQ(c->play_count(), 0);
  EXPECT_EQ(state(), dungeon_story_enum::STATE_INTRO_RUN);
}

// The duplicate login's notice over the battle, which the back key never closes, with nothing of
// the back-key stack beneath it: the back key asks the battle's leave question over the notice,
// and its 아니오 closes the question and leaves the notice and the battle where they were.
TEST_F(story_run, the_back_key_over_a_notice_asks_to_leave_the_battle_over_it) {
  using vesk::common_lib::popup::popup_enums;
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  enter();
  ASSERT_TRUE(popups.show(popup_enums::POPUP_DUPLICATE));
  frames_until([] { return false; }, 1000);
  ASSERT_TRUE(popups.is_show(popup_enums::POPUP_DUPLICATE));
  ASSERT_TRUE(popups.show_popup_index_vec().empty());
  EXPECT_TRUE(vesk::back_btn_manager::getInstance().touch_back_btn());
  frames_until([] { return false; }, 1000);
  auto asked =
      std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(popups.get_popup(popup_enums::POPUP_COMMON));
  ASSERT_TRUE(asked && popups.is_show(popup_enums::POPUP_COMMON)) << "the leave question";
  auto& texts = vesk::logic::lang::lang_manager::getInstance();
  const std::string leave =
      vesk::logic::lang::lang_manager::fill(texts.get_text(vesk::logic::lang::lang_enum::BACK_CONFIRM),
                                            {texts.get_text(vesk::logic::lang::lang_enum::DRAGON_ROOM)});
  EXPECT_NE(asked->txt_desc()->text().find(leave), std::string::npos) << asked->txt_desc()->text();
  // A finger on its 아니오 reaches it: the question stands over the notice.
  const auto r = asked->btn(vesk::ui::popups::common::common_popup::BTN_CANCEL)->get_bounds(display_.get());
  display_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
  display_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
  asked.reset();
  frames_until([] { return false; }, 1000);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_COMMON));
  EXPECT_TRUE(popups.is_show(popup_enums::POPUP_DUPLICATE)) << "the notice as it was";
  EXPECT_EQ(popups.box_over_back_key(), static_cast<int>(popup_enums::POPUP_DUPLICATE));
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), unsigned(STORY));
}

TEST_F(story_run, a_one_act_boss_stage_gets_ready_for_its_boss_before_the_battle) {
  dungeon_info_manager::getInstance().set_current_stage(STORY, 100, false);
  // The stage's story scene has been seen: the boss battle follows the boss intro.
  vesk::tutorial::tutorial_data_manager::getInstance().push_data(15, false);
  enter();
  using e = dungeon_story_enum;
  EXPECT_EQ(visited_, (std::vector<int>{-1, e::STATE_INTRO_RUN, e::STATE_RUN, e::STATE_MAKE_MONSTER,
                                        e::STATE_MONSTER_APPEAR_MOVE, e::STATE_BOSS_READY, e::STATE_BATTLE}));
  EXPECT_EQ(stage()->character_scene()->enemy_team()->unit_items_alive().size(), 10u);
}

TEST_F(story_run, the_last_stage_brings_tarak_onto_the_field) {
  dungeon_info_manager::getInstance().set_current_stage(STORY, 2000, false);
  hero_info_manager::getInstance().info()->set_level(3000);
  enter();
  // The first act's monsters fall; the boss act brings the big boss with its body.
  auto enemies = stage()->character_scene()->enemy_team();
  ASSERT_TRUE(frames_until([&] { return enemies->monster_big() != nullptr; }, 240000)) << "state " << state();
  EXPECT_FALSE(enemies->monster_big()->is_dead());
}

TEST_F(story_run, the_review_prompt_comes_once_from_stage_205_on_and_holds_the_battle) {
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  // This player has not been asked yet.
  done.clear();
  for (int id : dungeon_battle_test::BATTLE_TUTORIALS_DONE)
    if (id != dungeon_battle_test::REVIEW_ASKED) done.push_data(id, false);
  dungeon_info_manager::getInstance().set_current_stage(STORY, 204, false);
  enter();
  EXPECT_FALSE(popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_FALSE(done.is_exist(1000));

  dungeon_info_manager::getInstance().set_current_stage(STORY, 205, false);
  auto& hub = vesk::logic::game::game_manager::getInstance();
  hub.dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  frames_until([] { return false; }, 200);
  EXPECT_TRUE(popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(done.is_exist(1000));
  // Like every other window over a battle, the question holds it: no state moves on.
  ASSERT_TRUE(stage() && stage()->game_data_abstract());
  EXPECT_TRUE(stage()->game_data_abstract()->is_pause());
  const int held = state();
  frames_until([] { return false; }, 3000);
  EXPECT_EQ(state(), held);
  EXPECT_TRUE(stage()->game_data_abstract()->is_pause());
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  EXPECT_TRUE(
      vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/story_review_prompt_paused.png")));
  popups.hide(vesk::common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM);
  frames_until([] { return false; }, 1000);
  EXPECT_FALSE(stage()->game_data_abstract()->is_pause()) << "the battle goes on once it closes";
  hub.dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  frames_until([] { return false; }, 200);
  EXPECT_FALSE(popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM));
}

TEST_F(story_run, a_wave_that_never_loads_is_built_again_after_thirty_seconds) {
  // The monsters are asked for but never made: the wave never reports loaded.
  int asked = 0;
  vesk::test::fake<vesk::test::fake_enemy_side>().on_make_reserved_item =
      [&asked](vesk::obj::unit::unit_list&, const vesk::obj::unit::data::unit_reserve_data&) {
        ++asked;
        return true;
      };
  vesk::logic::game::game_manager::getInstance().set_game_type(0);
  ASSERT_TRUE(vesk::logic::game::game_etc_manager::getInstance().next_stage());
  ASSERT_TRUE(frames_until([&] { return asked == 3; }, 30000)) << "state " << state();
  EXPECT_EQ(state(), dungeon_story_enum::STATE_MAKE_MONSTER);
  frames_until([] { return false; }, 25000);
  EXPECT_EQ(asked, 3);
  ASSERT_TRUE(frames_until([&] { return asked == 6; }, 10000));
  EXPECT_EQ(state(), dungeon_story_enum::STATE_MAKE_MONSTER);
}

}  // namespace
