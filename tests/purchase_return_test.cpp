// The return from the background onto the purchase wait stage: the game goes to the
// lobby and opens the shop on its last tab; on any other stage nothing happens.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/shop/shop.h"
#include "contents/shop/ui/shop_page.h"
#include "main_document.h"
#include "platform/core/event_loop.h"
#include "support/harness.h"
#include "support/shell_fixture.h"
#include "support/whole_game.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::common_lib::stage::stage_manager;
using vesk::ui::popup::gpu::popup_manager;

class world_purchase_return : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    ASSERT_TRUE(game_.boot({.folder = vesk::test::whole_game::test_folder("purchase_return"),
                            .seed = std::nullopt,
                            .own_process = false}));
    doc_ = game_.document();
    // A player who has seen the opening scenes and had the first pet draw: recorded once
    // the boot has loaded the saves.
    (void)game_.saves_loaded(30000);
    (void)game_.as_returning_player({}, false);
    game_.frames_until([] { return stage_manager::getInstance().current_stage_id() == 1; }, 30000);
    ASSERT_EQ(stage_manager::getInstance().current_stage_id(), 1u);
  }
  void TearDown() override {
    game_.shut_down();
    shell_fixture::TearDown();
  }
  void frame() {
    // The document's root runs the game's frame clock itself.
    vesk::test::frame(game_.display().get(), 1000.0 / 60, false);
  }
  void run_ms(double in_ms) {
    for (double t = 0; t < in_ms; t += 1000.0 / 60) frame();
  }
  static bool shop_shown() { return popup_manager::getInstance().is_show(popup_enums::POPUP_SHOP); }

  vesk::test::whole_game game_;
  vesk::main_document* doc_ = nullptr;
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
