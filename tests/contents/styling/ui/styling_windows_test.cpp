// The windows of the styling room: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/styling/ui/styling_room/styling_room.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(styling_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_STYLING_ROOM, ::vesk::contents::styling::ui::styling_room::styling_room,
                      "contents/styling_room/styling_room"),
  });
}

}  // namespace
