// The windows of the pet decks: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet_deck/ui/pet_deck_brief/pet_deck_brief.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(pet_deck_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_PET_DECK_BRIEF, ::vesk::contents::pet_deck::ui::pet_deck_brief::pet_deck_brief,
                      "contents/ingredient_brief/ingredient_brief"),
  });
}

}  // namespace
