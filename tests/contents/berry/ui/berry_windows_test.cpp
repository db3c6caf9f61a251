// The windows of the berries and the soul stones: each kind is made as its own class and names the atlas its window
// draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/berry/ui/berry_brief/berry_brief.h"
#include "contents/soul_stone/ui/detail/soul_stone_detail.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(berry_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_BERRY_BRIEF, ::vesk::contents::berry::ui::berry_brief::berry_brief,
                      "contents/ingredient_brief/ingredient_brief"),
  });
}

TEST(soul_stone_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_SOUL_STONE_DETAIL, ::vesk::contents::soul_stone::ui::detail::soul_stone_detail,
                      "contents/attendance_reward/attendance_reward"),
  });
}

}  // namespace
