// The return from the background onto the purchase wait stage: the game goes to the
// lobby and opens the shop on its last tab; on any other stage nothing happens.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/shop/shop.h"
#include "contents/shop/ui/shop_page.h"
#include "logic/game/boot_loader.h"
#include "main_document.h"
#include "platform/core/event_loop.h"
#include "platform/core/storage.h"
#include "platform/display/display_stage.h"
#include "support/harness.h"
#include "support/shell_fixture.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

namespace fs = std::filesystem;
using vesk::common_lib::popup::popup_enums;
using vesk::common_lib::stage::stage_manager;
using vesk::ui::popup::gpu::popup_manager;

class world_purchase_return : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    db_ = fs::path(VESK_BINARY_DIR) / "test-lobby" / "world_purchase_return.db";
    fs::create_directories(db_.parent_path());
    fs::remove(db_);
    ASSERT_TRUE(vesk::platform::local_storage::getInstance().open(db_.string()));
    stage_ = vesk::platform::display_stage::create(1360, 768);
    doc_ = std::make_unique<vesk::main_document>(*stage_, 1360, 768, 60, [] {});
    ASSERT_TRUE(doc_->init());
    // A player who has seen the opening scenes and had the first pet draw: recorded once
    // the boot has loaded the saves.
    auto& boot = vesk::logic::game::boot_loader::getInstance();
    frames_until([&] { return boot.did_load_saved_data(); }, 60 * 30);
    auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
    done.push_data(vesk::tutorial::tutorial_enum::TYPE_INTRO_REMEMBRANCE, true);
    done.push_data(vesk::tutorial::tutorial_enum::TYPE_INTRO, true);
    done.push_data(vesk::tutorial::tutorial_enum::TYPE_PET_TAKE_1, true);
    frames_until([] { return stage_manager::getInstance().current_stage_id() == 1; }, 60 * 30);
    ASSERT_EQ(stage_manager::getInstance().current_stage_id(), 1u);
  }
  void TearDown() override {
    doc_.reset();
    if (stage_) stage_->dispose();
    stage_.reset();
    shell_fixture::TearDown();
    vesk::platform::local_storage::getInstance().clear();
  }
  void frame() {
    // The document's root runs the game's frame clock itself.
    vesk::test::frame(stage_.get(), 1000.0 / 60, false);
  }
  void frames_until(const std::function<bool()>& in_done, int in_max) {
    (void)vesk::test::frames_until(stage_.get(), in_done, in_max, 1000.0 / 60, false);
  }
  void run_ms(double in_ms) {
    for (double t = 0; t < in_ms; t += 1000.0 / 60) frame();
  }
  static bool shop_shown() { return popup_manager::getInstance().is_show(popup_enums::POPUP_SHOP); }

  fs::path db_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::unique_ptr<vesk::main_document> doc_;
};

TEST_F(world_purchase_return, coming_back_onto_the_purchase_wait_goes_to_the_lobby_and_opens_the_shop) {
  auto& stages = stage_manager::getInstance();
  // From the lobby itself nothing happens.
  doc_->on_deactivate();
  doc_->on_activate();
  run_ms(400);
  EXPECT_FALSE(shop_shown());

  ASSERT_TRUE(stages.change_stage(6));
  doc_->on_deactivate();
  doc_->on_activate();
  run_ms(50);
  EXPECT_EQ(stages.current_stage_id(), 6u);
  run_ms(80);
  EXPECT_EQ(stages.current_stage_id(), 1u);
  EXPECT_FALSE(shop_shown());
  run_ms(300);
  ASSERT_TRUE(shop_shown());
  auto shop = std::dynamic_pointer_cast<vesk::contents::shop::ui::shop::shop>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_SHOP));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->temp_tab(), -1) << "no tab was shown yet";
  ASSERT_NE(shop->current_page(), nullptr);
  EXPECT_EQ(shop->current_page()->type(), 0) << "which opens the package page";
}

}  // namespace
