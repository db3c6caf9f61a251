// The windows of the time-away reward: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(offline_mode_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_OFFLINE_MODE_RESULT, ::vesk::contents::offline_mode::ui::offline_mode_result,
                      "contents/offline_mode/offline_mode"),
  });
}

}  // namespace
