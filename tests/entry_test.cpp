// The game as a new player meets it through the document object and its real services:
// the entry's --start-dungeon press after a clicked-through opening, and the level-up
// tutorial of the first battle under the player's clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "back_btn_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "main_document.h"
#include "platform/core/storage.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "stages/world/stage_world.h"
#include "support/shell_fixture.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"

namespace {

namespace fs = std::filesystem;
using vesk::common_lib::stage::stage_enum;
using vesk::common_lib::stage::stage_manager;
using vesk::tutorial::tutorial_enum;

class entry_test : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    db_ = fs::path(VESK_BINARY_DIR) / "test-tmp" / "entry" / (std::string(info->name()) + ".db");
    fs::create_directories(db_.parent_path());
    fs::remove(db_);
    ASSERT_TRUE(vesk::platform::local_storage::getInstance().open(db_.string()));
    stage_ = vesk::platform::display_stage::create(1360, 768);
    ASSERT_TRUE(vesk::conf::select_mode("release_mobile_one_store"));
    doc_ = std::make_unique<vesk::main_document>(*stage_, 1360, 768, 60, [] {});
    ASSERT_TRUE(doc_->init());
  }
  void TearDown() override {
    doc_.reset();
    if (stage_) stage_->dispose();
    stage_.reset();
    shell_fixture::TearDown();
    vesk::platform::local_storage::getInstance().clear();
  }
  void frame() { vesk::test::frame(stage_.get(), 1000.0 / 60, false); }
  bool frames_until(const std::function<bool()>& in_done, int in_max) {
    for (int i = 0; i < in_max; ++i) {
      if (in_done()) return true;
      frame();
    }
    return in_done();
  }
  void click(float in_x, float in_y) {
    stage_->on_pointer_down(0, in_x, in_y);
    stage_->on_pointer_up(0, in_x, in_y);
  }
  // A new player with --start-dungeon who clicks through the opening scenes, up to the
  // first battle of the main dungeon.
  void enter_first_battle() {
    vesk::stages::world::stage_world::press_start_once_arrived();
    auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
    for (int i = 0; i < 60 * 300 && stage_id() != stage_enum::ID_DUNGEON_STORY; ++i) {
      if (i % 20 == 0 && !done.is_exist(tutorial_enum::TYPE_INTRO)) click(680, 400);
      frame();
    }
    ASSERT_EQ(stage_id(), stage_enum::ID_DUNGEON_STORY);
    ASSERT_TRUE(done.is_exist(tutorial_enum::TYPE_INTRO));
    for (int i = 0; i < 60; ++i) frame();
  }
  // The rectangle the tutorial's mask leaves open; empty when there is none.
  static vesk::platform::rectangle hole() {
    const auto& mask = tutorials().gpu_mask();
    if (!mask) return {};
    using part = vesk::tutorial::ui::gpu_mask::part;
    const auto& left = mask->rect_of(part::LEFT);
    const auto& top = mask->rect_of(part::TOP);
    const auto& right = mask->rect_of(part::RIGHT);
    const auto& bottom = mask->rect_of(part::BOTTOM);
    if (!left || !top || !right || !bottom || !left->visible()) return {};
    return {left->width(), top->height(), right->x() - left->width(), bottom->y() - top->height()};
  }
  static unsigned stage_id() { return stage_manager::getInstance().current_stage_id(); }
  static vesk::tutorial::tutorial_manager& tutorials() { return vesk::tutorial::tutorial_manager::getInstance(); }

  fs::path db_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::unique_ptr<vesk::main_document> doc_;
};

// --start-dungeon presses the lobby's start once it has settled: after an opening the
// player clicked through, the first pet draw the lobby starts a moment later runs (and
// ends by its idle skip) in the lobby, never over the battle; the battle then holds no
// tutorial overlay, and the back key reaches the battle.
TEST_F(entry_test, start_dungeon_after_a_clicked_through_opening_leaves_no_lobby_tutorial_over_the_battle) {
  enter_first_battle();
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  EXPECT_TRUE(done.is_exist(tutorial_enum::TYPE_PET_TAKE_1)) << "the first pet draw ran in the lobby";
  EXPECT_FALSE(tutorials().is_playing(0)) << tutorials().current_type() << " step " << tutorials().current_step();
  auto& layers = vesk::common_lib::layer::gpu::layer_manager::getInstance();
  for (unsigned layer : {vesk::common_lib::layer::layer_enum::LAYER_TUTORIAL,
                         vesk::common_lib::layer::layer_enum::LAYER_TUTORIAL_MASK}) {
    auto l = layers.get_layer(layer);
    EXPECT_TRUE(!l || l->num_children() == 0) << "no SKIP button or mask left on layer " << layer;
  }
  int backs = 0;
  auto h = vesk::platform::listen(vesk::logic::game::game_manager::getInstance(),
                                  vesk::logic::game::game_enum::EVENT_TOUCH_BACK_BTN, [&](const auto&) { ++backs; });
  EXPECT_TRUE(vesk::back_btn_manager::getInstance().touch_back_btn());
  EXPECT_EQ(backs, 1) << "the back key reached the battle";
}

// The level-up tutorial of the first battle under the player's clicks: a click on its
// message box while it points at a control leaves it on that step (only the control goes
// on); the pointed controls go on; the closing line goes on at a click on its box, and the
// run ends recorded.
TEST_F(entry_test, level_up_tutorial_goes_on_only_through_its_controls_and_its_closing_line) {
  enter_first_battle();
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  ASSERT_TRUE(frames_until(
      [] { return tutorials().is_playing(tutorial_enum::TYPE_LEVEL_UP) && tutorials().current_step() == 2; },
      60 * 200));
  // The message box stands at (194, 130); the battle's entry curtain has gone.
  const float box_x = 600, box_y = 200;
  for (int i = 0; i < 200; ++i) frame();
  // Step 3 only finds the portrait, at once.
  for (auto [step, next] : {std::pair{2, 4}, std::pair{4, 5}}) {
    SCOPED_TRACE(step);
    ASSERT_EQ(tutorials().current_step(), step);
    click(box_x, box_y);
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_TRUE(tutorials().is_playing(tutorial_enum::TYPE_LEVEL_UP));
    EXPECT_EQ(tutorials().current_step(), step) << "a click on the box does not pass the pointed control";
    const auto h = hole();
    ASSERT_GT(h.width, 0);
    click(h.x + h.width / 2, h.y + h.height / 2);
    ASSERT_TRUE(frames_until([next] { return tutorials().current_step() == next || !tutorials().is_playing(0); }, 120))
        << "at step " << tutorials().current_step() << ", hole " << h.x << "," << h.y << " " << h.width << "x"
        << h.height;
    EXPECT_TRUE(tutorials().is_playing(tutorial_enum::TYPE_LEVEL_UP));
  }
  EXPECT_FALSE(done.is_exist(tutorial_enum::TYPE_LEVEL_UP));
  click(box_x, box_y);
  ASSERT_TRUE(frames_until([] { return !tutorials().is_playing(0); }, 120));
  EXPECT_TRUE(done.is_exist(tutorial_enum::TYPE_LEVEL_UP));
}

}  // namespace
