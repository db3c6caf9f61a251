// The windows the time-away reward add from their installer: each kind is made as its own class.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(offline_mode_windows, each_kind_opens_as_its_own_window) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_OFFLINE_MODE_RESULT, ::vesk::contents::offline_mode::ui::offline_mode_result),
  });
}

}  // namespace
