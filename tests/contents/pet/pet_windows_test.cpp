// The windows of the pet screens: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_card_brief/pet_card_brief.h"
#include "contents/pet/pet_card_choice/pet_card_choice.h"
#include "contents/pet/pet_card_choice_for_trade/pet_card_choice_for_trade.h"
#include "contents/pet/pet_choice/pet_choice.h"
#include "contents/pet/pet_choice_for_trade/pet_choice_for_trade.h"
#include "contents/pet/pet_compose_confirm/pet_compose_confirm.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"
#include "contents/pet/pet_pick/pet_pick.h"
#include "contents/pet/pet_rebirth_stone_restore/pet_rebirth_stone_restore.h"
#include "contents/pet/pet_special_ability/pet_special_ability.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

// Hands a table of window kinds to the shared checker, each row tying a popup number to the class
// expected for it and the atlas path it must name. The rows don't depend on each other, so their
// order carries no meaning. A new pet window is covered only once it has a row here, and a renamed
// atlas or a moved class has to be changed in its row as well.
TEST(pet_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  // The atlas alone can't tell the windows apart, which is why each row names the class too. The
  // pick window, both card choices and the brief card all name pet_pick; the two pet choices share
  // pet_choice, and the two manage windows share pet_manage. The compose confirmation is the only
  // row whose path starts with "app:", all the others start with "contents/". When copying a row
  // for a new window, change the number, the class and the path together.
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_PET_REBIRTH_STONE_RESTORE,
                      ::vesk::contents::pet::pet_rebirth_stone_restore::pet_rebirth_stone_restore,
                      "contents/pet_rebirth_stone_restore/pet_rebirth_stone_restore"),
      VESK_POPUP_KIND(E::POPUP_PET_MANAGE_DUNGEON, ::vesk::contents::pet::pet_manage_dungeon::pet_manage_dungeon,
                      "contents/pet_manage/pet_manage"),
      VESK_POPUP_KIND(E::POPUP_PET_CHOICE, ::vesk::contents::pet::pet_choice::pet_choice,
                      "contents/pet_choice/pet_choice"),
      VESK_POPUP_KIND(E::POPUP_PET_COMPOSE_CONFIRM, ::vesk::contents::pet::pet_compose_confirm::pet_compose_confirm,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_PET_SPECIAL_ABILITY, ::vesk::contents::pet::pet_special_ability::pet_special_ability,
                      "contents/pet_special_ability/pet_special_ability"),
      VESK_POPUP_KIND(E::POPUP_PET_CARD_CHOICE, ::vesk::contents::pet::pet_card_choice::pet_card_choice,
                      "contents/pet_pick/pet_pick"),
      VESK_POPUP_KIND(E::POPUP_PET_CHOICE_FOR_TRADE, ::vesk::contents::pet::pet_choice_for_trade::pet_choice_for_trade,
                      "contents/pet_choice/pet_choice"),
      VESK_POPUP_KIND(E::POPUP_PET_CARD_CHOICE_FOR_TRADE,
                      ::vesk::contents::pet::pet_card_choice_for_trade::pet_card_choice_for_trade,
                      "contents/pet_pick/pet_pick"),
      VESK_POPUP_KIND(E::POPUP_PET_CARD_BRIEF, ::vesk::contents::pet::pet_card_brief::pet_card_brief,
                      "contents/pet_pick/pet_pick"),
      VESK_POPUP_KIND(E::POPUP_PET_CARD, ::vesk::contents::pet::pet_card::pet_card, "contents/pet_card/pet_card"),
      VESK_POPUP_KIND(E::POPUP_PET_MANAGE, ::vesk::contents::pet::pet_manage::pet_manage,
                      "contents/pet_manage/pet_manage"),
      VESK_POPUP_KIND(E::POPUP_PET_PICK, ::vesk::contents::pet::pet_pick::pet_pick, "contents/pet_pick/pet_pick"),
  });
}

}  // namespace
