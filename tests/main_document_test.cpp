#include "main_document.h"

#include <gtest/gtest.h>

#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "gpu_main.h"
#include "platform/core/device.h"
#include "platform/display/display_stage.h"
#include "support/shell_fixture.h"

namespace {

using vesk::logic::game::game_enum;
using vesk::logic::game::game_manager;

class main_document_test : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    vesk::platform::device_services::getInstance().clear();
    stage_ = vesk::platform::display_stage::create(1360, 768);
    doc_ = std::make_unique<vesk::main_document>(*stage_, 1360, 768, 60, [this] { ++quits_; });
    ASSERT_TRUE(doc_->init());
    for (int i = 0; i < 10 && !doc_->root()->fonts_loaded(); ++i) vesk::test::frame(nullptr, 0, false);
    ASSERT_TRUE(doc_->root()->fonts_loaded());
  }
  void TearDown() override {
    doc_.reset();
    stage_->dispose();
    stage_.reset();
    vesk::platform::device_services::getInstance().clear();
    shell_fixture::TearDown();
  }
  // A loop turn in_ms later without a display frame.
  void run(double in_ms) { vesk::test::frame(nullptr, in_ms, false); }
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::unique_ptr<vesk::main_document> doc_;
  int quits_ = 0;
};

TEST_F(main_document_test, start_up_shows_the_login_stage_on_a_fixed_screen) {
  EXPECT_DOUBLE_EQ(vesk::logic::enums::WIDTH, 1360);
  EXPECT_DOUBLE_EQ(vesk::logic::enums::HEIGHT, 768);
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), 2u);
  // One stage built for each registered id.
  EXPECT_EQ(vesk::common_lib::stage::stage_manager::getInstance().num_children(),
            static_cast<int>(vesk::common_lib::stage::stage_kind_registry::ids().size()));
  EXPECT_TRUE(vesk::platform::device_services::getInstance().keep_awake());
}

TEST_F(main_document_test, exit_quits_300_ms_later_and_an_activation_does_not_cancel_it) {
  game_manager::getInstance().dispatch_event(game_enum::EVENT_EXIT_GAME);
  EXPECT_FALSE(vesk::platform::device_services::getInstance().keep_awake());
  run(100);
  vesk::platform::device_services::getInstance().notify_deactivate();
  vesk::platform::device_services::getInstance().notify_activate();
  run(150);
  EXPECT_EQ(quits_, 0);
  run(60);
  EXPECT_EQ(quits_, 1);
}

TEST_F(main_document_test, back_key_and_focus_reach_the_game) {
  int back = 0, deact = 0, bgm = 0;
  auto& hub = game_manager::getInstance();
  auto a = vesk::platform::listen(hub, game_enum::EVENT_TOUCH_BACK_BTN, [&](const auto&) { ++back; });
  auto b = vesk::platform::listen(hub, game_enum::EVENT_DEACTIVATE, [&](const auto&) { ++deact; });
  auto c = vesk::platform::listen(hub, game_enum::EVENT_PLAY_BGM, [&](const auto&) { ++bgm; });
  auto& device = vesk::platform::device_services::getInstance();
  device.notify_back_key();
  EXPECT_EQ(back, 1);
  device.notify_deactivate();
  EXPECT_EQ(deact, 1);
  device.notify_activate();
  EXPECT_EQ(bgm, 1);
  // A trip to the background for a platform sign-in neither pauses nor restarts music.
  game_enum::DEACTIVATE_NOT_PAUSE = true;
  device.notify_deactivate();
  device.notify_activate();
  EXPECT_EQ(deact, 1);
  EXPECT_EQ(bgm, 1);
  EXPECT_FALSE(game_enum::DEACTIVATE_NOT_PAUSE);
}

}  // namespace
