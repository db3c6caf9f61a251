// The windows of the ingredients: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/ingredient/ui/ingredient_brief/ingredient_brief.h"
#include "contents/ingredient/ui/ingredient_compose/ingredient_compose.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(ingredient_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_INGREDIENT_BRIEF, ::vesk::contents::ingredient::ui::ingredient_brief::ingredient_brief,
                      "contents/ingredient_brief/ingredient_brief"),
      VESK_POPUP_KIND(E::POPUP_INGREDIENT_COMPOSE,
                      ::vesk::contents::ingredient::ui::ingredient_compose::ingredient_compose,
                      "contents/ingredient_compose/ingredient_compose"),
  });
}

}  // namespace
