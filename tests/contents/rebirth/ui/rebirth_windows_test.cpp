// The windows of the rebirth: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/rebirth/ui/rebirth_buff/rebirth_buff.h"
#include "contents/rebirth/ui/rebirth_detail/rebirth.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(rebirth_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_REBIRTH, ::vesk::contents::rebirth::ui::rebirth_detail::rebirth,
                      "contents/rebirth/rebirth"),
      VESK_POPUP_KIND(E::POPUP_REBIRTH_BUFF, ::vesk::contents::rebirth::ui::rebirth_buff::rebirth_buff,
                      "contents/attendance_reward/attendance_reward"),
  });
}

}  // namespace
