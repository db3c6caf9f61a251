// The story talk stage: the hand-over when no talk runs, the two scenes with their
// scenery and cast, the per-frame scroll, pulse and walk, the tutorial requests it
// answers (and the ends when what they name is missing), and its release on leaving.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/util/rect.h"
#include "obj/unit/unit.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/bg/bg_abstract.h"
#include "stages/ingame_abstract/bg/bg_list.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_item.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/ingame_abstract/field/field_abstract.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/game_ui/deco/zuzur.h"
#include "stages/story_stage_fixture.h"
#include "stages/story_talk/scene/character_scene.h"
#include "stages/story_talk/scene/deco_btm_scene.h"
#include "stages/story_talk/scene/deco_scene.h"
#include "stages/story_talk/scene/ui_scene.h"
#include "stages/story_talk/util/util_bg_manager/util_bg_manager.h"
#include "stages/story_talk/util/util_tuto.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/shake.h"

namespace {

using json = nlohmann::json;
using vesk::stages::story_talk::stage_story_talk;
using vesk::tutorial::tutorial_enum;
using unit_ptr = std::shared_ptr<vesk::obj::unit::unit>;

// Drives the real talk stage, id 4, through the same entrances the program uses: a stage change,
// tutorial requests and hub events.
class story_talk_stage : public story_stage_test::story_stage_fixture {
 protected:
  stage_story_talk* talk() { return stage<stage_story_talk>(4); }
  // Enters the talk stage with that tutorial running and lets its pictures load.
  void enter(int in_tutorial) {
    // Set before the change, because the stage looks for a running talk as it is entered and
    // leaves for the lobby when it finds none.
    tutorial_ = in_tutorial;
    stages().change_stage(4);
    pump(300);
  }
  // Goes through the tutorial manager instead of calling the stage, so the answer also shows
  // whether the stage is still listening.
  bool ask(int in_code, const json& in_info = nullptr) {
    return vesk::tutorial::tutorial_manager::getInstance().dispatch_state_change_event(in_code, in_info);
  }
};

TEST_F(story_talk_stage, with_no_story_talk_running_the_stage_hands_over_to_the_lobby_at_once) {
  stages().change_stage(4);
  // There is no pump before this look: the switch to stage 1 has to be finished when
  // change_stage(4) returns.
  EXPECT_EQ(stages().current_stage_id(), 1u);
  EXPECT_EQ(stage<story_stage_test::plain_stage>(1)->shows, 1);
  EXPECT_FALSE(talk()->visible());
  EXPECT_EQ(talk()->character_scene(), nullptr);
  // Nothing was built, so a later talk builds from nothing.
  enter(tutorial_enum::TYPE_INTRO_REMEMBRANCE);
  EXPECT_TRUE(talk()->visible());
}

// Both talks run in one fixture, one after the other, so the second row would also show anything
// the first left behind.
TEST_F(story_talk_stage, each_talk_builds_its_own_scene_and_leaving_releases_it) {
  struct row {
    int tutorial;
    int bg, field;
    bool scrolls;
    int unit_type, unit_index;
    double unit_x, unit_y;
    double zuzur_y;
    bool zuzur_visible;
    bool caption_visible;
    bool chains;
    const char* png;
  };
  const row rows[] = {
      {tutorial_enum::TYPE_INTRO_REMEMBRANCE, 307, 200, false, 1, 50, 380, 480, 400, true, true, true,
       "story_talk_prologue.png"},
      {tutorial_enum::TYPE_STAGE_400_END2, 4, 10, true, 2, 30, 500, 350, 350, false, false, false,
       "story_talk_stage_400.png"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.tutorial);
    // Entering adds one advance per talk; without the clearing the second row would find two where
    // one is expected.
    advances_.clear();
    enter(r.tutorial);
    ASSERT_TRUE(talk()->visible());
    EXPECT_EQ(talk()->bg()->bg()->type(), r.bg);
    EXPECT_EQ(talk()->field()->field()->type(), r.field);
    EXPECT_EQ(talk()->is_bg_scroll(), r.scrolls);
    // The two background motions exclude each other: the scenery either scrolls or pulses.
    EXPECT_EQ(talk()->bg()->is_pulsing(), !r.scrolls);
    // Layers bottom to top.
    EXPECT_EQ(talk()->get_child_index(talk()->bg().get()), 0);
    EXPECT_LT(talk()->get_child_index(talk()->deco_btm_scene().get()), talk()->get_child_index(talk()->field().get()));
    EXPECT_LT(talk()->get_child_index(talk()->field().get()), talk()->get_child_index(talk()->character_scene().get()));
    EXPECT_LT(talk()->get_child_index(talk()->deco_scene().get()), talk()->get_child_index(talk()->ui_scene().get()));
    // The cast.
    auto cast = talk()->character_scene();
    // Exactly one unit is expected, so a unit left over from the previous row would fail here
    // before its position is looked at.
    ASSERT_EQ(cast->unit_list().size(), 1u);
    auto u = cast->get_unit(r.unit_type, r.unit_index);
    ASSERT_NE(u, nullptr);
    EXPECT_DOUBLE_EQ(u->x(), r.unit_x);
    EXPECT_DOUBLE_EQ(u->y(), r.unit_y);
    ASSERT_NE(cast->zuzur(), nullptr);
    // 1360 - 350 = 1010 in both talks; only the height and the visibility differ between the rows.
    EXPECT_DOUBLE_EQ(cast->zuzur()->x(), SCREEN_WIDTH - 350);
    EXPECT_DOUBLE_EQ(cast->zuzur()->y(), r.zuzur_y);
    EXPECT_EQ(cast->zuzur()->visible(), r.zuzur_visible);
    // The caption and the chains of the prologue.
    EXPECT_EQ(talk()->ui_scene()->caption()->visible(), r.caption_visible);
    if (r.caption_visible) {
      EXPECT_EQ(talk()->ui_scene()->caption()->text(), "3년 전, 스토니아 대륙 어딘가");
    }
    // An assertion, not an expectation, because the lines below read through the chain pointers
    // when the row has chains.
    ASSERT_EQ(talk()->deco_btm_scene()->chain_r() != nullptr, r.chains);
    if (r.chains) {
      EXPECT_DOUBLE_EQ(talk()->deco_btm_scene()->chain_l()->x(), 0);
      EXPECT_DOUBLE_EQ(talk()->deco_btm_scene()->chain_r()->x(), SCREEN_WIDTH - 249);
    }
    // Fog asked by both decoration layers goes only into the back one.
    const auto& items = talk()->bg_particle()->items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->parent(), talk()->deco_btm_scene()->particle_scene().get());
    // Shown once: the running talk was moved on by one step.
    EXPECT_EQ(advances_, (std::vector<std::pair<int, int>>{{49, 51}}));
    EXPECT_TRUE(save_png(r.png));

    // Leaving releases everything; requests no longer reach the stage.
    stages().change_stage(1);
    // The stage object itself outlives the visit, since the manager keeps it; what was built for
    // the visit is gone and its getters give null.
    EXPECT_FALSE(talk()->visible());
    EXPECT_EQ(talk()->character_scene(), nullptr);
    EXPECT_EQ(talk()->bg(), nullptr);
    EXPECT_FALSE(ask(tutorial_enum::STATE_MOVE_AARON));
  }
}

TEST_F(story_talk_stage, with_the_game_effect_setting_off_no_weather_is_made) {
  // Switched off before entering, because the weather is made while the scenery is built. The same
  // talk with the setting left alone has one weather item.
  vesk::logic::game::save_data::getInstance().set_use_game_effect(false);
  enter(tutorial_enum::TYPE_STAGE_400_END2);
  EXPECT_TRUE(talk()->bg_particle()->items().empty());
}

TEST_F(story_talk_stage, the_stage_400_background_scrolls_left_and_the_prologue_background_pulses_in_place) {
  enter(tutorial_enum::TYPE_STAGE_400_END2);
  auto strip = talk()->bg()->bg();
  ASSERT_FALSE(strip->img_vec().empty());
  const double before = strip->img_vec()[0]->x();
  pump(1000);
  // The strip moves 15 px to the left in a second, or 0.25 px a frame, so the tolerance of 0.5
  // allows for two frames.
  EXPECT_NEAR(strip->img_vec()[0]->x(), before - 15, 0.5);
  EXPECT_DOUBLE_EQ(talk()->bg()->bright(), 0);

  stages().change_stage(1);
  enter(tutorial_enum::TYPE_INTRO_REMEMBRANCE);
  // Fetched again because leaving released the first background; the old pointer would keep
  // watching a strip that is no longer shown.
  strip = talk()->bg()->bg();
  ASSERT_FALSE(strip->img_vec().empty());
  const double still = strip->img_vec()[0]->x();
  pump(1500);
  EXPECT_DOUBLE_EQ(strip->img_vec()[0]->x(), still);
  // The breathing runs in real time from the reset as the stage entered, 0.3 s before
  // this look: 1.8 s of the 3 s step to -0.2, then 1.8 s back from it.
  EXPECT_NEAR(talk()->bg()->bright(), -0.12, 0.02);
  pump(3000);
  // Now 4.8 s after the reset: 3 s down to -0.2, then 1.8 s of the 3 s way back, which gives -0.2
  // + 0.12 = -0.08.
  EXPECT_NEAR(talk()->bg()->bright(), -0.08, 0.02);
}

TEST_F(story_talk_stage, the_prologue_requests_point_at_the_cast_and_end_the_talk_when_what_they_name_is_missing) {
  enter(tutorial_enum::TYPE_INTRO_REMEMBRANCE);
  auto aaron = talk()->character_scene()->get_unit(1, 50);
  ASSERT_NE(aaron, nullptr);
  struct row {
    int code;
    json info;
    int steps, ends;
  };
  // Three outcomes are told apart: one step when the named target is found, one end when it is
  // missing, and neither for codes this stage does not handle. The cast holds only unit (1, 50),
  // so pet 7 is missing, and so is unit (2, 50), because type and index must both match.
  const row rows[] = {
      {tutorial_enum::STATE_FIND_PET, 50, 1, 0},
      {tutorial_enum::STATE_FIND_PET, 7, 0, 1},
      {tutorial_enum::STATE_FIND_MONSTER, 30, 0, 1},
      {tutorial_enum::STATE_GET_UNIT, json{{"unit_type", 1}, {"unit_index", 50}}, 1, 0},
      {tutorial_enum::STATE_GET_UNIT, nullptr, 0, 1},
      {tutorial_enum::STATE_GET_UNIT, json{{"unit_type", 2}, {"unit_index", 50}}, 0, 1},
      {tutorial_enum::STATE_FIND_ZUZUR, nullptr, 1, 0},
      {tutorial_enum::STATE_USE_SKILL_PET, 8, 0, 1},
      {tutorial_enum::STATE_SHOW_UI, nullptr, 0, 0},
      {tutorial_enum::STATE_FIND_HERO, nullptr, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.code) + " " + r.info.dump());
    // The counts are per row, so both records are emptied before each request.
    steps_.clear();
    ends_ = 0;
    ask(r.code, r.info);
    EXPECT_EQ(static_cast<int>(steps_.size()), r.steps);
    EXPECT_EQ(ends_, r.ends);
  }
  // The pointed pet's box is widened by 20 px on either side; the unit itself is handed
  // over as it is.
  steps_.clear();
  ask(tutorial_enum::STATE_FIND_PET, 50);
  // Read before the next request, which appends to steps_ and may move the box this points to.
  const auto* box = last_step<vesk::logic::util::rect>();
  ASSERT_NE(box, nullptr);
  // 20 px on the left and 20 px on the right make 40.
  EXPECT_DOUBLE_EQ(box->width(), aaron->width() + 40);
  ask(tutorial_enum::STATE_GET_UNIT, json{{"unit_type", 1}, {"unit_index", 50}});
  const auto* handed = last_step<unit_ptr>();
  ASSERT_NE(handed, nullptr);
  // Comparing shared pointers checks that the very same unit was handed over, not one that merely
  // looks like it.
  EXPECT_EQ(*handed, aaron);
}

TEST_F(story_talk_stage, the_hook_answers_false_without_a_stage_or_for_a_code_it_does_not_know) {
  enter(tutorial_enum::TYPE_INTRO_REMEMBRANCE);
  vesk::stages::story_talk::util::util_tuto hook;
  // The pet named here is in the cast, so the missing stage alone causes the refusal.
  EXPECT_FALSE(hook.state_change(tutorial_enum::STATE_FIND_PET, 50, nullptr));
  EXPECT_FALSE(hook.state_change(tutorial_enum::STATE_SHOW_UI, nullptr, talk()));
  // True means that the request was dealt with, not that the target was found: pet 7 is missing,
  // and dealing with that ends the talk.
  EXPECT_TRUE(hook.state_change(tutorial_enum::STATE_FIND_PET, 7, talk()));
  // One end for three calls, so the two refused calls did not touch the talk.
  EXPECT_EQ(ends_, 1);
}

TEST_F(story_talk_stage, zuzur_is_pointed_at_while_unseen_fades_in_once_and_fades_out) {
  enter(tutorial_enum::TYPE_STAGE_400_END2);
  auto zuzur = talk()->character_scene()->zuzur();
  // Confirms the starting state, since the test is about pointing at a figure that cannot be seen
  // yet.
  ASSERT_FALSE(zuzur->visible());
  ask(tutorial_enum::STATE_FIND_ZUZUR);
  const auto* box = last_step<vesk::logic::util::rect>();
  ASSERT_NE(box, nullptr);
  // Compared by value with the figure's own box: unlike a pet's box, this one is not widened.
  // Being hidden does not count as missing, so the talk does not end.
  EXPECT_EQ(*box, *zuzur->get_rect());
  EXPECT_EQ(ends_, 0);

  ask(tutorial_enum::STATE_SHOW_ZUZUR);
  pump(1500);
  EXPECT_TRUE(zuzur->visible());
  // The bounds are loose on purpose: 1.5 s in, the fade has to be under way but not finished, and
  // 2 s later it has to be complete.
  EXPECT_GT(zuzur->alpha(), 0.2f);
  EXPECT_LT(zuzur->alpha(), 0.8f);
  pump(2000);
  EXPECT_FLOAT_EQ(zuzur->alpha(), 1);
  // Asked again while fully shown: no new fade, the talk goes on.
  ask(tutorial_enum::STATE_SHOW_ZUZUR);
  // A fade started over would have alpha well below 1 after 100 ms, so this short wait is enough
  // to expose it.
  pump(100);
  EXPECT_FLOAT_EQ(zuzur->alpha(), 1);
  EXPECT_EQ(ends_, 0);

  ask(tutorial_enum::STATE_HIDE_ZUZUR);
  pump(1000);
  // The figure stays visible while it fades out and is hidden only at the end, somewhere between 1
  // s and 2.2 s after the request.
  EXPECT_TRUE(zuzur->visible());
  pump(1200);
  EXPECT_FALSE(zuzur->visible());
  EXPECT_EQ(ends_, 0);
}

TEST_F(story_talk_stage, aaron_walks_right_until_he_passes_the_mark_and_stays_there) {
  enter(tutorial_enum::TYPE_INTRO_REMEMBRANCE);
  auto aaron = talk()->character_scene()->get_unit(1, 50);
  ask(tutorial_enum::STATE_MOVE_AARON);
  // Asked twice to show that a repeated request neither stops the walk nor doubles its speed.
  ask(tutorial_enum::STATE_MOVE_AARON);
  EXPECT_TRUE(talk()->character_scene()->is_aaron_move());
  pump(1000);
  // He walks 300 px a second from 380, so he is near 680 after one second; the tolerance of 6 is
  // just over one frame's 5 px.
  EXPECT_NEAR(aaron->x(), 380 + 300, 6);
  pump(5000);
  // 1360 - 450 = 910. The whole way is 530 px, about 1.8 s of walking, so the 6 s pumped in total
  // leave ample time.
  const double mark = SCREEN_WIDTH - 450;
  EXPECT_GT(aaron->x(), mark);
  // He stops on the first frame that takes him past the mark, so he may overshoot by up to one
  // frame, 300 / 60 = 5 px, and ends above 910 but not above 915.
  EXPECT_LE(aaron->x(), mark + 300.0 / 60 + 0.01);
  const double stopped = aaron->x();
  pump(1000);
  EXPECT_DOUBLE_EQ(aaron->x(), stopped);
  EXPECT_EQ(ends_, 0);
}

TEST_F(story_talk_stage, without_aaron_the_move_flag_moves_nothing) {
  enter(tutorial_enum::TYPE_STAGE_400_END2);
  auto boss = talk()->character_scene()->get_unit(2, 30);
  ask(tutorial_enum::STATE_MOVE_AARON);
  // This cast has no unit (1, 50), so the update has nobody to move and answers false; the boss at
  // 500 must not be taken in his place.
  EXPECT_FALSE(talk()->character_scene()->update(1));
  pump(500);
  EXPECT_DOUBLE_EQ(boss->x(), 500);
}

TEST_F(story_talk_stage, the_back_key_asks_to_quit_and_a_second_shake_restarts_with_its_own_duration) {
  enter(tutorial_enum::TYPE_INTRO_REMEMBRANCE);
  auto& hub = vesk::logic::game::game_manager::getInstance();
  hub.dispatch_event(vesk::logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
  // The popup gets a little time to open, whereas the shake below is checked right after each
  // event.
  pump(100);
  EXPECT_TRUE(
      vesk::ui::popup::gpu::popup_manager::getInstance().is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON));
  hub.dispatch_event(vesk::logic::battle::battle_manager::EVENT_SHAKE, 2.0);
  EXPECT_TRUE(talk()->shake()->is_playing());
  // The event's payload is the duration in the form of a double.
  EXPECT_DOUBLE_EQ(talk()->shake()->duration(), 2);
  hub.dispatch_event(vesk::logic::battle::battle_manager::EVENT_SHAKE, 0.5);
  // The newer request wins even when it is shorter: 0.5 replaces the running 2.
  EXPECT_DOUBLE_EQ(talk()->shake()->duration(), 0.5);
  hub.dispatch_event(vesk::logic::battle::battle_manager::EVENT_SHAKE_STOP);
  EXPECT_FALSE(talk()->shake()->is_playing());
  // Stopping also has to put the stage back at its origin, or the last offset of the shake would
  // remain.
  EXPECT_FLOAT_EQ(talk()->x(), 0);
  EXPECT_FLOAT_EQ(talk()->y(), 0);
}

TEST_F(story_talk_stage, an_effect_goes_into_the_named_container_else_into_the_effect_layer) {
  enter(tutorial_enum::TYPE_INTRO_REMEMBRANCE);
  auto target = vesk::platform::display_object_container::create();
  talk()->add_child(target);
  auto& hub = vesk::logic::game::game_manager::getInstance();
  using record = vesk::logic::battle::battle_manager::make_effect_data;
  record into_target;
  into_target.type = 0;
  into_target.obj = target;
  into_target.layer_type = 1;
  hub.dispatch_event(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT, into_target);
  // Counted in both places, so an effect put into the target and the effect layer at once would be
  // noticed.
  EXPECT_EQ(target->num_children(), 1);
  EXPECT_EQ(talk()->effect_scene()->num_children(), 0);
  // Whatever its layer type, an effect without a container lands on the effect layer.
  record loose = into_target;
  // Only this copy lets go of the container; into_target and the local variable still hold it. The
  // layer type stays 1.
  loose.obj.reset();
  hub.dispatch_event(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT, loose);
  EXPECT_EQ(talk()->effect_scene()->num_children(), 1);
  record none = loose;
  none.type = -1;
  hub.dispatch_event(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT, none);
  // Type -1 makes nothing, so the count stays at the one effect from before.
  EXPECT_EQ(talk()->effect_scene()->num_children(), 1);
}

TEST_F(story_talk_stage, the_chooser_names_the_scenery_of_the_running_talk_only_until_it_is_cleared) {
  struct row {
    int tutorial, bg, field, particle;
  };
  // Type 0 stands for no running tutorial and type 1 for one without scenery of its own; both
  // leave the three choices at -1.
  for (const row& r : {row{0, -1, -1, -1}, row{49, 4, 10, 4}, row{51, 307, 200, 4}, row{1, -1, -1, -1}}) {
    SCOPED_TRACE(r.tutorial);
    tutorial_ = r.tutorial;
    vesk::stages::story_talk::util::util_bg_manager::util_bg_manager chooser;
    chooser.init();
    // True even for the rows that choose nothing, so the answer does not tell whether scenery was
    // found.
    EXPECT_TRUE(chooser.refresh(1, false));
    EXPECT_EQ(chooser.bg_type(), r.bg);
    EXPECT_EQ(chooser.field_type(), r.field);
    EXPECT_EQ(chooser.bg_particle_type(), r.particle);
    EXPECT_EQ(chooser.bg_deco_type(), -1);
    EXPECT_EQ(chooser.bg_effect_type(), -1);
    EXPECT_TRUE(chooser.clear());
    // The talk is still running here, so it is the clearing alone that makes the refresh fail and
    // keeps the type at -1.
    EXPECT_FALSE(chooser.refresh(1, false));
    EXPECT_EQ(chooser.bg_type(), -1);
  }
}

}  // namespace
