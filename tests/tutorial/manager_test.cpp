// The tutorial manager: which starts it refuses, the run from loading to its end, the
// step advance with its one pending delay, the idle skip, the load limit, the skip
// question and the answers screens hand back.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "back_btn_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/rect.h"
#include "obj/unit/unit.h"
#include "platform/display/display_stage.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "support/tutorial_fixture.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::tutorial_test {
namespace {

using logic::game::game_enum;
using tutorial::tutorial_data_manager;
using tutorial::tutorial_enum;
using tutorial::tutorial_manager;

// An absent layer counts as 0, the same as an empty one, so a check for 0 passes in either case
// and a check for 1 also proves that the layer exists.
std::size_t layer_children(unsigned in_layer) {
  auto layer = common_lib::layer::gpu::layer_manager::getInstance().get_layer(in_layer);
  return layer ? layer->num_children() : 0;
}

// Registers the hub events in its set-up, before a test can start a run, so that hub_count() sees
// the very first one. Tests about loading or refusal call start() themselves; the others go
// through start_loaded().
class manager : public tutorial_fixture {
 protected:
  void SetUp() override {
    tutorial_fixture::SetUp();
    listen_hub(game_enum::EVENT_TUTORIAL_START);
    listen_hub(game_enum::EVENT_TUTORIAL_END);
    listen_hub(game_enum::EVENT_PAUSE);
  }
  // A running tutorial of three empty steps, loaded and at step 0.
  void start_loaded(int in_id, bool in_push_data_when_skip = true) {
    // Three steps give the indices 0 to 2: two advances stay inside the run and a third ends it.
    // The empty steps do nothing, so a test sees the manager's own behaviour.
    add_script(in_id, {nullptr, nullptr, nullptr}, in_push_data_when_skip);
    ASSERT_TRUE(mgr().start(in_id));
    ASSERT_TRUE(run_until_loaded());
  }
};

TEST_F(manager, refused_starts_change_nothing) {
  add_script(7, {nullptr, nullptr});
  add_script(9, {nullptr, nullptr});
  // Ids 9 and 8 have scripts like 7, so their refusal below must come from the done record and the
  // skip set, not from a lack of steps.
  done().push_data(9, false);
  mgr().push_skip_type(8);
  add_script(8, {nullptr});
  struct row {
    const char* what;
    int id;
  };
  // 0 is also what current_type() returns while nothing runs, so it can't name a tutorial to
  // start.
  const row rows[] = {{"no tutorial", 0},
                      {"a done id", 9},
                      {"an id in the skip set", 8},
                      {"an id without a kind", tutorial_enum::TYPE_REVIEW}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_FALSE(mgr().start(r.id));
    EXPECT_FALSE(mgr().is_playing(0));
    // A refusal has to come before the overlay and the mask are built; a child left behind in
    // either layer would show here.
    EXPECT_EQ(layer_children(common_lib::layer::layer_enum::LAYER_TUTORIAL), 0u);
    EXPECT_EQ(layer_children(common_lib::layer::layer_enum::LAYER_TUTORIAL_MASK), 0u);
  }
  // Id 7 was registered in the same way as 8 and 9 and does start, which shows that the fixture
  // can run a tutorial and that the refusals left nothing blocking.
  ASSERT_TRUE(mgr().start(7));
  EXPECT_FALSE(mgr().start(9)) << "one tutorial at a time";
  EXPECT_FALSE(mgr().start(7));
  // Still one child after two more calls: a refused start neither adds a second overlay nor
  // replaces the running tutorial.
  EXPECT_EQ(layer_children(common_lib::layer::layer_enum::LAYER_TUTORIAL), 1u);
  EXPECT_EQ(mgr().current_type(), 7);
}

TEST_F(manager, a_run_loads_shows_its_steps_and_ends_recorded) {
  add_script(4, {nullptr, nullptr, nullptr});
  ASSERT_TRUE(mgr().start(4));
  // Loading: it counts as running, but no step shows and advances are lost.
  EXPECT_TRUE(mgr().is_playing(4));
  // As an argument, 0 asks whether any tutorial runs at all; another number asks for that id.
  EXPECT_TRUE(mgr().is_playing(0));
  EXPECT_FALSE(mgr().is_playing(5));
  EXPECT_FALSE(mgr().is_tutorial_loaded());
  EXPECT_FALSE(mgr().next_step());
  EXPECT_TRUE(log_.steps.empty());
  ASSERT_TRUE(run_until_loaded());
  EXPECT_EQ(hub_count(game_enum::EVENT_TUTORIAL_START), 1);
  // The pairs are (id, step). Step 0 came with the end of loading, without a successful
  // next_step().
  EXPECT_EQ(log_.steps, (std::vector<std::pair<int, int>>{{4, 0}}));
  EXPECT_TRUE(mgr().overlay()->visible());

  // The screen's answer reaches the next step as its datum.
  const logic::util::rect answer(10, 30, 20, 60);
  EXPECT_TRUE(logic::services::tutorial().next_step(0, answer));
  ASSERT_EQ(log_.steps.size(), 2u);
  // The pointer form of any_cast yields null for a missing or differently typed datum instead of
  // throwing, so the assertion below can report it.
  const auto* got = std::any_cast<logic::util::rect>(&log_.data[1]);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, answer);

  // The list names the tutorials the caller means to advance. 4 is running, so {5, 13} is refused
  // and {5, 4} matches. Step 2 afterwards is one advance from the answer above and one from here.
  EXPECT_FALSE(mgr().next_step_if_playing({5, 13}));
  EXPECT_TRUE(mgr().next_step_if_playing({5, 4}));
  EXPECT_EQ(mgr().current_step(), 2);
  // Reaching the last step records nothing yet; the record comes with the advance beyond it.
  EXPECT_FALSE(done().is_exist(4));
  // Past the last step: the run ends, recorded, and everything it made goes.
  EXPECT_TRUE(mgr().next_step());
  EXPECT_TRUE(done().is_exist(4));
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_EQ(mgr().current_type(), 0);
  EXPECT_EQ(hub_count(game_enum::EVENT_TUTORIAL_END), 1);
  EXPECT_FALSE(mgr().overlay());
  EXPECT_FALSE(mgr().gpu_mask());
  EXPECT_EQ(layer_children(common_lib::layer::layer_enum::LAYER_TUTORIAL), 0u);
  EXPECT_EQ(layer_children(common_lib::layer::layer_enum::LAYER_TUTORIAL_MASK), 0u);
  EXPECT_FALSE(mgr().end()) << "a second end does nothing";
  EXPECT_EQ(hub_count(game_enum::EVENT_TUTORIAL_END), 1);
}

TEST_F(manager, a_new_delay_replaces_the_pending_advance) {
  start_loaded(2, false);
  EXPECT_TRUE(mgr().next_step(500));
  run(100);
  EXPECT_TRUE(mgr().next_step(200));
  // Counted from the first call, the second comes at 100 ms and is due at 300. This run stops at
  // 290, the next at 310. The one after goes on to 810, well past the 500 at which the first delay
  // would have fired.
  run(190);
  EXPECT_EQ(mgr().current_step(), 0);
  run(20);
  EXPECT_EQ(mgr().current_step(), 1) << "200 ms after the second call";
  run(500);
  EXPECT_EQ(mgr().current_step(), 1) << "the first delay never fires";
  // A delay pending at the end finds nothing.
  EXPECT_TRUE(mgr().next_step(300));
  EXPECT_TRUE(mgr().end());
  run(400);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_EQ(hub_count(game_enum::EVENT_TUTORIAL_END), 1);
}

TEST_F(manager, answers_with_a_unit_or_a_control_carry_their_rectangle) {
  start_loaded(5);
  auto unit = platform::make_node<box_unit>();
  unit->place(300, 200, 80, 120);
  EXPECT_FALSE(mgr().find_unit_and_next_step(nullptr));
  EXPECT_TRUE(mgr().find_unit_and_next_step(unit.get()));
  const auto* r = std::any_cast<logic::util::rect>(&log_.data.back());
  ASSERT_TRUE(r);
  // The rect takes left, right, top, bottom. From 300, 200, 80, 120 the sides come out 20 beyond
  // 300 and 380, while top and bottom stay at 200 and 320.
  EXPECT_EQ(*r, logic::util::rect(280, 400, 200, 320));

  auto control = platform::quad::create(50, 40, 0xFFFFFF);
  control->set_position(100, 60);
  stage_->add_child(control);
  EXPECT_FALSE(mgr().next_step_using_obj(nullptr));
  // The four numbers are added to x, y, width and height. The control at (100, 60), 50 x 40,
  // becomes (110, 70), 40 x 30, hence left 110, right 150, top 70, bottom 100.
  EXPECT_TRUE(mgr().next_step_using_obj(control.get(), 10, 10, -10, -10));
  r = std::any_cast<logic::util::rect>(&log_.data.back());
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, logic::util::rect(110, 150, 70, 100));
}

TEST_F(manager, the_idle_skip_bars_or_records_by_kind) {
  struct row {
    const char* what;
    int id;
    bool push_data_when_skip;
    bool recorded;
    bool barred;
  };
  const row rows[] = {
      {"a feature kind that does not record a skipped run", 2, false, false, true},
      {"a kind that records it", 4, true, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    start_loaded(r.id, r.push_data_when_skip);
    run(59000);
    EXPECT_TRUE(mgr().is_playing(r.id));
    // A new step restarts the countdown.
    EXPECT_TRUE(mgr().next_step());
    // By now 118 seconds have passed since loading, but 59 since the last step, so the run must
    // still be alive. The next 1.5 seconds bring the countdown to 60.5 and over its limit.
    run(59000);
    EXPECT_TRUE(mgr().is_playing(r.id));
    run(1500);
    EXPECT_FALSE(mgr().is_playing(0));
    EXPECT_EQ(done().is_exist(r.id), r.recorded);
    EXPECT_EQ(mgr().is_skip_type(r.id), r.barred);
    // Refused for both rows, for different reasons: 2 stands in the skip set, 4 is recorded as
    // done.
    EXPECT_EQ(mgr().start(r.id), false);
    ASSERT_FALSE(log_.ends.empty());
    // The flag is true in both rows, so it doesn't tell whether the run was recorded.
    EXPECT_EQ(log_.ends.back(), (std::pair<int, bool>{r.id, true}));
  }
  // Id 2 can start again because it was never recorded. Clearing the skip set would not help 4,
  // whose done record remains.
  EXPECT_TRUE(mgr().reset_skip_type());
  EXPECT_TRUE(mgr().start(2)) << "leaving the screen lifts the bar";
}

TEST_F(manager, a_story_scene_skipped_while_idle_counts_as_done) {
  add_story(16, 3);
  ASSERT_TRUE(mgr().start(16));
  ASSERT_TRUE(run_until_loaded());
  // One wait past the idle limit, still on the first step. Unlike kind 2 above, the scene is
  // recorded and not barred.
  run(61000);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_TRUE(done().is_exist(16));
  EXPECT_FALSE(mgr().is_skip_type(16));
}

TEST_F(manager, an_overlay_that_never_loads_gives_up_after_ten_seconds) {
  // A content folder whose tutorial atlas is there but cannot be read.
  const auto cdn = std::filesystem::path(VESK_BINARY_DIR) / "test-tutorial" / "broken_cdn";
  std::filesystem::remove_all(cdn);
  // This makes a directory named tutorial.xml: the path exists, but reading it as a file fails.
  std::filesystem::create_directories(cdn / "images" / "tutorial" / "tutorial.xml");
  // Set before start(), which begins the loading that has to fail.
  conf::set_cdnurl(cdn.string() + "/");
  add_script(6, {nullptr, nullptr});
  ASSERT_TRUE(mgr().start(6));
  // Never loaded (a broken atlas): the run holds the screen only for the load limit.
  run(9900);
  EXPECT_TRUE(mgr().is_playing(6));
  // Without this check, an overlay that had loaded after all would also still be playing here, and
  // the test would no longer be about the load limit.
  ASSERT_FALSE(mgr().is_tutorial_loaded()) << "the fixture's overlay must not have loaded";
  run(200);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_FALSE(done().is_exist(6)) << "not recorded";
  EXPECT_EQ(hub_count(game_enum::EVENT_TUTORIAL_END), 1) << "a battle waiting for it goes on";
  EXPECT_EQ(layer_children(common_lib::layer::layer_enum::LAYER_TUTORIAL_MASK), 0u) << "the screen is free";
}

TEST_F(manager, the_skip_question_ends_the_run_as_done_only_on_yes) {
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  EXPECT_FALSE(mgr().show_tuto_skip_popup()) << "nothing runs";
  // Started with recording of skipped runs switched off, so the record found at the end must come
  // from the answer yes.
  start_loaded(10, false);
  // The back key asks.
  ASSERT_TRUE(back_btn_manager::getInstance().touch_back_btn());
  run(500);
  EXPECT_EQ(hub_count(game_enum::EVENT_PAUSE), 1);
  ASSERT_TRUE(popups.is_show(common_lib::popup::popup_enums::POPUP_COMMON));
  EXPECT_TRUE(shot("tutorial_skip_question.png"));
  // A second press closes the question and the run goes on.
  EXPECT_TRUE(back_btn_manager::getInstance().touch_back_btn());
  run(500);
  EXPECT_FALSE(popups.is_show(common_lib::popup::popup_enums::POPUP_COMMON));
  EXPECT_TRUE(mgr().is_playing(10));

  ASSERT_TRUE(mgr().show_tuto_skip_popup());
  run(500);
  auto box = std::dynamic_pointer_cast<ui::popups::common::common_popup>(
      popups.get_popup(common_lib::popup::popup_enums::POPUP_COMMON));
  ASSERT_TRUE(box);
  // A feature lesson asks the one question the story scenes ask, in words that fit both.
  ASSERT_TRUE(box->txt_desc());
  EXPECT_EQ(box->txt_desc()->text(),
            logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TUTO_SKIP_CONFIRM));
  // The word searched for is Korean for "tutorial"; it would not suit a story scene, which gets
  // the same question.
  EXPECT_EQ(box->txt_desc()->text().find("튜토리얼"), std::string::npos) << box->txt_desc()->text();
  auto yes = box->btn(ui::popups::common::common_popup::BTN_OK);
  ASSERT_TRUE(yes);
  // Bounds are taken relative to the stage, the space tap_at() works in, so the tap hits the
  // button's middle wherever the popup stands.
  auto b = yes->get_bounds(stage_.get());
  tap_at(b.x + b.width / 2, b.y + b.height / 2);
  run(1000);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_TRUE(done().is_exist(10)) << "yes counts as having run to the end, also for a kind 10";
}

TEST_F(manager, a_start_hides_the_stacked_popups_except_for_the_pet_card) {
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  popups.show(common_lib::popup::popup_enums::POPUP_OPTION);
  run(500);
  ASSERT_TRUE(popups.is_show(common_lib::popup::popup_enums::POPUP_OPTION));
  add_script(14, {nullptr});
  ASSERT_TRUE(mgr().start(14));
  run(500);
  EXPECT_TRUE(popups.is_show(common_lib::popup::popup_enums::POPUP_OPTION));
  // Id 14 must end first, since a start is refused while another tutorial runs. The option popup
  // stays open and serves the second half as well.
  mgr().end();
  add_script(3, {nullptr});
  ASSERT_TRUE(mgr().start(3));
  run(500);
  EXPECT_FALSE(popups.is_show(common_lib::popup::popup_enums::POPUP_OPTION));
}

}  // namespace
}  // namespace vesk::tutorial_test
