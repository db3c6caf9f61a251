// The sleep screen: the hint's 3 s, single taps against double taps (500 ms of the game
// clock), and the back key never closing it.
#include "ui/popups/sleep_display/sleep_display.h"

#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;

class sleep_display_test : public popups_fixture {
 public:
  std::shared_ptr<ui::popups::sleep_display::sleep_display> screen() {
    return std::dynamic_pointer_cast<ui::popups::sleep_display::sleep_display>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_SLEEP_DISPLAY));
  }
};

TEST_F(sleep_display_test, hint_single_taps_and_the_double_tap) {
  auto& pm = popup_manager::getInstance();
  pm.show(popup_enums::POPUP_SLEEP_DISPLAY);
  run(600);
  auto s = screen();
  ASSERT_TRUE(s);
  EXPECT_TRUE(pm.is_sleeping());
  EXPECT_FALSE(pm.is_show_anyting());
  EXPECT_TRUE(s->is_hint_visible());
  EXPECT_TRUE(capture("popups_sleep_display.png"));
  run(2500);  // 3000 ms after opening
  EXPECT_FALSE(s->is_hint_visible());

  back_key();
  run(600);
  EXPECT_TRUE(pm.is_sleeping());

  tap_at(300, 400);  // a single tap brings the hint back
  EXPECT_TRUE(s->is_hint_visible());
  run(600);
  tap_at(300, 400);  // 600 ms later: another single tap
  EXPECT_TRUE(pm.is_sleeping());
  run(2900);
  EXPECT_TRUE(s->is_hint_visible());  // the hint counts from the latest tap
  run(200);
  EXPECT_FALSE(s->is_hint_visible());

  tap_at(300, 400);
  run(500);
  tap_at(900, 100);  // 500 ms apart: closes
  EXPECT_FALSE(pm.is_sleeping());
  run(600);
  EXPECT_FALSE(screen());
}

}  // namespace
}  // namespace vesk::popups_test
