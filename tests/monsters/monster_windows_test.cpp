// The windows the monster card add from their installer: each kind is made as its own class.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/monster/ui/monster_brief/monster_brief.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(monster_windows, each_kind_opens_as_its_own_window) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_MONSTER_BRIEF, ::vesk::contents::monster::ui::monster_brief::monster_brief),
  });
}

}  // namespace
