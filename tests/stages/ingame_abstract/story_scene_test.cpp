// The main dungeon's scene layers, bottom HUD and words in the running stage: the HUD
// answers synthetic taps, the words follow a clear and a failure, the sky layer makes
// and drops the devildom light, the weather containers take one item each (the front
// one never smoke), and the tutorial requests point at the stage's controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/unit.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_move_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/hud/btn_control.h"
#include "stages/ingame_abstract/game_ui/hud/btn_convert_skill_and_levelup.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/game_ui/word/game_start.h"
#include "stages/ingame_abstract/game_ui/word/next_stage.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "stages/ingame_abstract/game_ui/word/result_fail.h"
#include "stages/ingame_abstract/scene/bg_deco_scene.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/ui_scene.h"
#include "stages/ingame_abstract/util/util_tuto_abstract.h"
#include "support/fake_services.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/common/profile.h"
#include "ui/gpu/particle_obj.h"

namespace {

namespace vp = vesk::platform;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_story::dungeon_story_enum;
using vesk::stages::dungeon_story::stage_dungeon_story;

using dungeon_battle_test::STORY;

// Plays a story dungeon stage frame by frame and checks what its layers, HUD and words do as the
// states change. The tests write the stage number to dungeon_info_manager before entering, wait
// for a state, and then read the objects through story() and ui(). Some later change the number
// and call reset() on one layer, which picks it up without a new entry. Progress, settings and
// tutorial records live in singletons shared with the stage, so what a test sets there must be in
// place before the step that reads it. The story_words tests at the end do without a stage and put
// single words on a bare display with a fake clock.
class story_scene : public dungeon_battle_test::battle_stage_fixture {
 protected:
  // The stage is handed over as a factory, so none is created until the fixture calls it.
  story_scene() : battle_stage_fixture(STORY, 0, [] { return stage_dungeon_story::create(); }) {}

  // The cast gives null both before a stage exists and for a stage of another type, which is why
  // ui() checks it first. Tests use the result unchecked only once the stage has been entered.
  stage_dungeon_story* story() const { return dynamic_cast<stage_dungeon_story*>(battle_stage()); }
  vesk::stages::ingame_abstract::scene::ui_scene* ui() const { return story() ? story()->ui_scene() : nullptr; }
  // Presses and releases pointer 0 at the centre of the object's bounds with no frame in between.
  // Whatever the tap sets off over time needs frames afterwards, so callers wait before they
  // check.
  void tap(const vp::display_object& in_obj) {
    const auto r = in_obj.get_bounds(nullptr);
    display_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
    display_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
  }
  // A word at alpha 0 counts as not shown even when it is visible, and a null word is simply not
  // shown, so this can be polled on every frame.
  static bool shown(const vp::display_object* in_word) { return in_word && in_word->visible() && in_word->alpha() > 0; }
  // The stage number has to be set before enter(), since the stage is built up from it. A failed
  // ASSERT leaves only this helper and not the test that called it.
  void enter_battle(int in_stage) {
    dungeon_info_manager::getInstance().set_current_stage(STORY, in_stage, false);
    enter();
    ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  }
};

TEST_F(story_scene, the_bottom_hud_shows_after_the_intro_and_answers_taps) {
  enter_battle(1);
  auto* hud = dynamic_cast<vesk::stages::ingame_abstract::game_ui::hud::hud_btm*>(story()->hud_btm());
  ASSERT_NE(hud, nullptr);
  // A condition that never holds turns frames_until into a plain wait of 400 ms, and its false
  // result is ignored on purpose. The same form is used for the waits below.
  frames_until([] { return false; }, 400);
  EXPECT_TRUE(hud->visible());
  const auto& texts = vesk::logic::lang::lang_manager::getInstance();
  EXPECT_EQ(hud->profile()->txt_top()->text(), texts.get_text(vesk::logic::lang::lang_enum::STORY_MODE_ING));
  // Only the digit is looked for, so the wording around the stage number may change freely.
  EXPECT_NE(hud->profile()->txt_btm()->text().find("1"), std::string::npos);

  std::vector<int> modes;
  // The listener is declared after modes and so is destroyed before the vector its callback writes
  // to. Keep this order.
  auto listener = vp::listen(vesk::logic::game::game_manager::getInstance(),
                             vesk::logic::game::game_enum::EVENT_CHANGE_CHARACTER_INFO_BTN_MODE,
                             [&modes](const vp::common_event& in_e) {
                               // The pointer form of get gives null for another payload, which is
                               // skipped. The any_cast throws if the record holds something other
                               // than an int.
                               if (const auto* rec = in_e.get<vesk::common_lib::event::event_record>())
                                 modes.push_back(std::any_cast<int>(rec->data));
                             });
  ASSERT_NE(hud->btn_convert_skill_and_levelup(), nullptr);
  EXPECT_EQ(hud->btn_convert_skill_and_levelup()->mode(), 1) << "level-up mode where switching is allowed";
  tap(*hud->btn_convert_skill_and_levelup());
  frames_until([] { return false; }, 100);
  EXPECT_EQ(hud->btn_convert_skill_and_levelup()->mode(), 0);
  // Comparing the whole vector also proves that one tap sends one event: a second 0 would fail
  // here.
  EXPECT_EQ(modes, std::vector<int>{0});
  // Every reset sends the switch's mode again for the character bar.
  modes.clear();
  ASSERT_TRUE(hud->reset());
  // The value sent is 0, the mode the tap left behind, so the reset repeats the current mode and
  // does not go back to 1.
  EXPECT_EQ(modes, std::vector<int>{0});

  // The control button's choice is read from the save data, where it is kept as 0 for automatic
  // play and becomes 1 after one tap.
  auto& settings = vesk::logic::game::save_data::getInstance();
  ASSERT_NE(hud->btn_control(), nullptr);
  EXPECT_EQ(settings.control_type(), 0) << "a battle starts in automatic play";
  tap(*hud->btn_control());
  frames_until([] { return false; }, 100);
  EXPECT_EQ(settings.control_type(), 1);

  // The folder must exist before the picture is written, and an existing one is no error. The test
  // checks that the rendering succeeds, not what the picture looks like.
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  EXPECT_TRUE(vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/story_battle_hud.png")));
}

TEST_F(story_scene, a_clear_shows_the_clear_word_and_the_next_number_and_the_next_reset_hides_them) {
  // The test needs a win, so the heroine's level is raised before the stage is entered.
  vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(20);
  dungeon_info_manager::getInstance().set_current_stage(STORY, 9, false);
  // Plain enter() is used instead of enter_battle(), so that the loop below watches from the start
  // and cannot miss the start word.
  enter();
  bool start_word = false;
  ASSERT_TRUE(frames_until(
      [&] {
        // The start word is gone again long before the clear, so its text is sampled while it is
        // shown and the result is kept in start_word.
        if (ui() && shown(ui()->game_start())) start_word = ui()->game_start()->txt()->text() == "STAGE 9";
        return state() == dungeon_story_enum::STATE_STAGE_CLEAR_MOVE;
      },
      240000))
      << "state " << state();
  EXPECT_TRUE(start_word);
  EXPECT_TRUE(shown(ui()->result_clear()));
  EXPECT_TRUE(shown(ui()->next_stage()));
  // The banner announces the stage to come: 9 was cleared, so it reads 10.
  EXPECT_EQ(ui()->next_stage()->txt_stage()->text(), "10");
  EXPECT_TRUE(ui()->next_stage()->is_blinking());
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_INTRO_RUN, 30000));
  // The words fade out rather than vanish, so the reset gets 400 ms to finish before they are
  // checked.
  frames_until([] { return false; }, 400);
  EXPECT_FALSE(ui()->result_clear()->visible());
  EXPECT_FALSE(ui()->next_stage()->visible());
  EXPECT_FALSE(ui()->next_stage()->is_blinking());
}

TEST_F(story_scene, the_fail_word_stays_through_the_walk_off_until_the_next_reset) {
  // No level is set here, because this fight has to be lost.
  enter_battle(50);
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_STAGE_FAIL_MOVE, 120000)) << "state " << state();
  // The wait outlasts the fade-in, so the alpha below can be compared with exactly 1.
  frames_until([] { return false; }, 800);
  ASSERT_TRUE(shown(ui()->result_fail()));
  EXPECT_EQ(ui()->result_fail()->alpha(), 1);
  EXPECT_FALSE(story()->hud_btm()->visible()) << "the HUD goes with the failure";
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_INTRO_RUN, 30000));
  frames_until([] { return false; }, 400);
  EXPECT_FALSE(ui()->result_fail()->visible());
}

TEST_F(story_scene, the_sky_layer_makes_the_devildom_light_from_stage_1001_and_drops_it_below) {
  // 1000 is the last stage without the light, so 1000 and 1001 test both sides of the limit.
  enter_battle(1000);
  auto* sky = story()->bg_deco_scene();
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->devildom_light(), nullptr);
  auto& records = dungeon_info_manager::getInstance();
  // Only the number changes and the stage is not entered again: the layer's reset() alone has to
  // read it and make the light.
  records.set_current_stage(STORY, 1001, false);
  ASSERT_TRUE(sky->reset());
  ASSERT_NE(sky->devildom_light(), nullptr);
  // The copy keeps the first light alive, so a replacement could not get the same address and pass
  // the comparison by chance.
  const auto light = sky->devildom_light();
  ASSERT_TRUE(sky->reset());
  EXPECT_EQ(sky->devildom_light(), light) << "one light, kept across resets";
  EXPECT_EQ(sky->get_child_index(light.get()), sky->num_children() - 1) << "on top of the layer";
  // The light does not depend on the game effects setting.
  vesk::logic::game::save_data::getInstance().set_use_game_effect(false);
  records.set_current_stage(STORY, 1000, false);
  ASSERT_TRUE(sky->reset());
  EXPECT_EQ(sky->devildom_light(), nullptr);
  records.set_current_stage(STORY, 1001, false);
  ASSERT_TRUE(sky->reset());
  EXPECT_NE(sky->devildom_light(), nullptr);
}

TEST_F(story_scene, weather_fills_each_container_once_and_keeps_smoke_behind_the_units) {
  enter_battle(1);
  auto* sky = story()->bg_deco_scene();
  auto* front = story()->deco_scene();
  auto* weather = story()->bg_particle();
  ASSERT_TRUE(sky && front && weather);
  // Each row gives a weather type and the number of children expected in the sky and front
  // containers. Types 3 and 4 fill the sky only and type 1 fills both. Type 0 comes last on
  // purpose: it follows 1 and 1, so the zeros prove that the containers are emptied too.
  const struct {
    unsigned type;
    int sky_items, front_items;
  } cases[] = {{3, 1, 0}, {4, 1, 0}, {1, 1, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ASSERT_TRUE(weather->refresh(c.type));
    // A reset that added an item without removing the old one would give 2 on the second pass.
    for (int twice = 0; twice < 2; ++twice) {
      ASSERT_TRUE(sky->reset());
      ASSERT_TRUE(front->reset());
    }
    EXPECT_EQ(sky->particle()->num_children(), c.sky_items);
    EXPECT_EQ(front->particle()->num_children(), c.front_items);
  }
  vesk::logic::game::save_data::getInstance().set_use_game_effect(false);
  // Type 1 filled both containers above, so the zeros here come from the effects setting and not
  // from the type.
  ASSERT_TRUE(weather->refresh(1));
  ASSERT_TRUE(sky->reset());
  ASSERT_TRUE(front->reset());
  EXPECT_EQ(sky->particle()->num_children(), 0);
  EXPECT_EQ(front->particle()->num_children(), 0);
}

TEST_F(story_scene, tutorial_requests_point_at_the_hud_or_end_the_tutorial) {
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  int steps = 0;
  int ends = 0;
  // Only steps that carry data are counted, and a step without data leaves the counter as it is.
  tuto.on_next_step = [&steps](double, std::any in_data) {
    steps += in_data.has_value() ? 1 : 0;
    return true;
  };
  tuto.on_end = [&ends] {
    ++ends;
    return true;
  };
  // The counters are not cleared after the entry, so steps being 2 after two requests also shows
  // that entering the battle sent no step with data.
  enter_battle(1);
  auto* rules = story()->controller()->util_tuto();
  auto* c = story()->controller();
  ASSERT_NE(rules, nullptr);
  // A null json stands for a request without parameters, and the requests below all use it.
  const nlohmann::json none;
  EXPECT_TRUE(rules->state_change(21, none, c));  // the reward box button
  EXPECT_TRUE(rules->state_change(74, none, c));  // the pause button
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(rules->state_change(17, none, c));  // the heroine's portrait in the character bar
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(ends, 0);
  auto* hud = story()->hud_btm();
  // Request 16 acts on the HUD itself: it puts the switch in mode 0 and sends no step, so the
  // count stays at 3.
  EXPECT_TRUE(rules->state_change(16, none, c));
  EXPECT_EQ(hud->btn_convert_skill_and_levelup()->mode(), 0);
  EXPECT_EQ(steps, 3) << "setting the skill mode does not move the tutorial on";
  // An unknown request number is answered with false, so a caller can tell it from one that was
  // handled.
  EXPECT_FALSE(rules->state_change(999, none, c));
}

TEST_F(story_scene, the_start_word_reads_the_stage_being_played_and_is_shown_only_by_its_own_show) {
  enter_battle(1);
  auto* start = ui()->game_start();
  // The word's own showing at the start of the stage has to be over first, because a show() on a
  // fully shown word is refused.
  frames_until([] { return false; }, 2000);
  ASSERT_FALSE(start->visible());
  dungeon_info_manager::getInstance().set_current_stage(STORY, 1234, false);
  // The text is taken from the current stage at the moment of show(). With a fade-in of 0 the word
  // is fully shown at once, which sets up the refusal below.
  ASSERT_TRUE(start->show(0));
  EXPECT_EQ(start->txt()->text(), "STAGE 1234");
  dungeon_info_manager::getInstance().set_current_stage(STORY, 7, false);
  EXPECT_FALSE(start->show(0)) << "fully shown: refused, text kept";
  EXPECT_EQ(start->txt()->text(), "STAGE 1234");
  frames_until([] { return false; }, 500);
  EXPECT_FALSE(start->visible()) << "it fades out at once after its fade-in";
  // Making the sprites visible from outside must not bring the word back: only show() does that.
  start->set_visible_sprite(true);
  EXPECT_FALSE(start->visible());
}

TEST_F(story_scene, the_boss_of_stage_100_at_the_best_brings_its_gauge_and_the_next_reset_drops_it) {
  // The stage's story scene has been seen: the boss battle follows the boss intro.
  vesk::tutorial::tutorial_data_manager::getInstance().push_data(15, false);
  enter_battle(100);
  frames_until([] { return false; }, 500);
  ASSERT_NE(story()->boss_gauge(), nullptr);
  // Child indexes start at 0, so index 2 leaves places 0 and 1 to the HUD and the icons. Adding
  // another child below the gauge changes this number.
  EXPECT_EQ(ui()->get_child_index(story()->boss_gauge()), 2) << "above the HUD and the buff-doll icons";
  // Only the UI scene is reset, yet the stage's own boss_gauge() is null afterwards, so fetch the
  // gauge anew after a reset.
  ASSERT_TRUE(ui()->reset());
  EXPECT_EQ(story()->boss_gauge(), nullptr);
}

TEST_F(story_scene, a_feature_tutorial_already_taught_is_recorded_finished_before_the_battle) {
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  // The records are cleared and then filled with chosen ids, so that what an earlier test recorded
  // cannot decide whether 10 and 11 are present.
  done.reset(false);
  for (int id : {2, 3, 54, 7, 5}) done.push_data(id, false);
  auto& skills = vesk::contents::skill::logic::info::skill_info_manager::getInstance();
  // The skill is owned from the start, so the stage number is the only thing that changes between
  // the check at 59 and the one at 60.
  ASSERT_NE(skills.add_item(4, false, false), nullptr);
  // Below stage 60 the skill tutorial is not due, owned skill or not.
  enter_battle(59);
  EXPECT_FALSE(done.is_exist(10));
  dungeon_info_manager::getInstance().set_current_stage(STORY, 60, false);
  // The stage is already running, so the new number is put into play with a start event and not
  // with a second enter().
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_START);
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE, 30000));
  EXPECT_TRUE(done.is_exist(10));
  EXPECT_FALSE(done.is_exist(11)) << "the monster skill tutorial waits for stage 120";
}

// The words by themselves on a display stage.
// The main dungeon's two-act stage: act 1 walks in from the right (3 then 12 with its
// approach), act 2 is placed again (13) and its appear move has duration 0, so the battle
// begins on the next frame with the enemies still beyond the right edge.
TEST_F(story_scene, act_2_of_a_two_act_stage_is_placed_again_and_fights_at_once) {
  vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(300);
  enter_battle(150);
  auto* s = story();
  ASSERT_EQ(s->game_data()->act(), 1);
  ASSERT_EQ(s->game_data()->max_act(), 2);
  // The state object is fetched once and read again after act 2 has begun: the same object first
  // has a duration above 0 and then 0.
  auto move = std::dynamic_pointer_cast<
      vesk::stages::ingame_abstract::dungeon_normal::state::state_monster_appear_move_abstract>(
      s->brain_abstract()->get_state(dungeon_story_enum::STATE_MONSTER_APPEAR_MOVE));
  ASSERT_TRUE(move);
  EXPECT_GT(move->duration(), 0) << "act 1 walks in";
  // Killing the enemies directly ends act 1 without waiting for a fight.
  vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
  // The list is cleared while act 1's battle is still the current state, so the expected sequence
  // starts with STATE_BATTLE.
  visited_.clear();
  int before_move = -1;
  double nearest_enemy_x = 0;
  ASSERT_TRUE(frames_until(
      [&] {
        // The placing state does not turn up in visited_, so it is caught as the previous state
        // when the move is first seen. The test for a negative value keeps that first answer.
        if (state() == dungeon_story_enum::STATE_MONSTER_APPEAR_MOVE && before_move < 0)
          before_move = s->brain_abstract()->prev_state_type();
        // The loop begins in act 1's battle, so the state alone would end it at once. The act
        // number must be 2 as well.
        if (state() != dungeon_story_enum::STATE_BATTLE || s->game_data()->act() != 2) return false;
        // The position is taken on the first frame seen in act 2's battle, before the enemies have
        // had time to walk in. 1e9 is just a start value above any real x.
        nearest_enemy_x = 1e9;
        for (const auto& u : s->character_scene()->enemy_team()->unit_items_alive())
          nearest_enemy_x = std::min(nearest_enemy_x, static_cast<double>(u->x()));
        return true;
      },
      20000))
      << "state " << state();
  EXPECT_EQ(visited_,
            (std::vector<int>{dungeon_story_enum::STATE_BATTLE, dungeon_story_enum::STATE_BRIDGE,
                              dungeon_story_enum::STATE_MAKE_MONSTER, dungeon_story_enum::STATE_MONSTER_APPEAR_MOVE,
                              dungeon_story_enum::STATE_BATTLE}))
      << ::testing::PrintToString(visited_);
  EXPECT_EQ(before_move, dungeon_story_enum::STATE_MONSTER_APPEAR_AGAIN) << "act 2 is placed again";
  EXPECT_DOUBLE_EQ(move->duration(), 0) << "no approach walk";
  EXPECT_GT(nearest_enemy_x, vesk::logic::enums::WIDTH / 2.0) << "act 2 starts fighting from the right";
}

// A fight that neither side ends is lost after 1200 s of real time in the battle state,
// even with both sides alive; before that the battle goes on.
TEST_F(story_scene, a_battle_left_undecided_for_1200_seconds_is_lost) {
  enter_battle(150);
  // The number is kept before the loss because losing moves the current stage back by one, here
  // from 150 to 149.
  const int fought = dungeon_info_manager::getInstance().get_current_stage(STORY);
  // Battle time all but stands still while real time runs on in frames of 0.4 s (the
  // longest a frame counts whole).
  story()->game_data()->set_game_speed(1e-6);
  visited_.clear();
  // 1190 s in frames of 400 ms is 2975 frames and stops 10 s short of the limit, so the battle
  // must still be on. The free function is called because it takes the frame length.
  vesk::test::frames_until(
      display_.get(), [] { return false; }, 1190.0 * 1000, 400.0);
  EXPECT_EQ(state(), dungeon_story_enum::STATE_BATTLE) << ::testing::PrintToString(visited_);
  EXPECT_FALSE(story()->character_scene()->enemy_team()->unit_items_alive().empty());
  // Another 20 s reaches 1210 s, so the limit of 1200 s falls inside this wait.
  ASSERT_TRUE(vesk::test::frames_until(
      display_.get(), [this] { return state() != dungeon_story_enum::STATE_BATTLE; }, 20.0 * 1000, 400.0))
      << "state " << state();
  // By the time the change is seen, the fail state has already handed over to the bridge, so the
  // loss is read from the previous state.
  EXPECT_EQ(state(), dungeon_story_enum::STATE_BRIDGE);
  EXPECT_EQ(story()->brain_abstract()->prev_state_type(), dungeon_story_enum::STATE_STAGE_FAIL) << "the stage fail";
  EXPECT_FALSE(story()->character_scene()->my_team()->hero()->is_dead()) << "lost with the heroine standing";
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_STAGE_FAIL_MOVE, 5000));
  EXPECT_EQ(dungeon_info_manager::getInstance().get_current_stage(STORY), fought - 1);
}

class story_words : public ::testing::Test {
 protected:
  // The fake clock goes in first, so that everything reset or started after it runs on test time.
  // The display has the same 1360 by 768 size as the screen metrics.
  void SetUp() override {
    clock_ = vp::install_fake_clock();
    vesk::test::reset_all();
    vesk::logic::enums::set_screen_metrics(1360, 768, 768, 60);
    display_ = vp::display_stage::create(1360, 768);
    vesk::test::start_clocks();
  }
  // The display goes first, while the fake clock is still installed, and the clock is taken out
  // last.
  void TearDown() override {
    display_.reset();
    vesk::test::reset_all();
    vp::set_clock(nullptr);
  }
  // Time passes in whole frames of 1/60 s, so a wait that is not a multiple of a frame is rounded
  // up.
  void wait(double in_ms) {
    for (double t = 0; t < in_ms; t += 1000.0 / 60) vesk::test::frame(display_.get(), 1000.0 / 60);
  }
  std::shared_ptr<vp::fake_clock> clock_;
  std::shared_ptr<vp::display_stage> display_;
};

TEST_F(story_words, the_banner_blinks_after_its_fade_in_and_stops_when_hidden) {
  auto banner = vesk::stages::ingame_abstract::game_ui::word::next_stage::create();
  display_->add_child(banner);
  ASSERT_TRUE(banner->set_info(100));
  EXPECT_EQ(banner->txt_stage()->text(), "100");
  // show() takes seconds and wait() milliseconds: the 400 ms below outlast the fade-in of 0.3 s,
  // and only then may the blink start.
  ASSERT_TRUE(banner->show(0.3));
  EXPECT_FALSE(banner->is_blinking());
  wait(400);
  EXPECT_TRUE(banner->is_blinking());
  wait(300);
  EXPECT_LT(banner->alpha(), 1);
  ASSERT_TRUE(banner->hide());
  EXPECT_FALSE(banner->is_blinking());
  wait(400);
  EXPECT_FALSE(banner->visible());
  // Showing the banner a second time proves that hide() left no blink behind that would start
  // during the new fade-in.
  ASSERT_TRUE(banner->show(0.3));
  EXPECT_FALSE(banner->is_blinking()) << "the blink waits for the new fade-in";
}

TEST_F(story_words, a_hide_during_the_clear_words_wait_fades_it_out_at_once) {
  auto clear = vesk::stages::ingame_abstract::game_ui::word::result_clear::create();
  display_->add_child(clear);
  ASSERT_TRUE(clear->show(1));
  // 1100 ms is the fade-in of 1 s plus 100 ms of the wait. Left alone, the word would stay until
  // at least 2000 ms, so being gone at 1500 ms can only come from hide().
  wait(1100);
  EXPECT_TRUE(clear->visible()) << "waiting 1 s before its fade-out";
  ASSERT_TRUE(clear->hide());
  wait(400);
  EXPECT_FALSE(clear->visible());
}

}  // namespace
