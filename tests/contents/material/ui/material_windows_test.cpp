// The windows of the boss materials: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/material/ui/inven/material_inven.h"
#include "contents/material/ui/material_brief/material_brief.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(material_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_MATERIAL_BRIEF, ::vesk::contents::material::ui::material_brief::material_brief,
                      "contents/ingredient_brief/ingredient_brief"),
      VESK_POPUP_KIND(E::POPUP_MATERIAL_INVEN, ::vesk::contents::material::ui::inven::material_inven,
                      "popups/level_up/level_up"),
  });
}

}  // namespace
