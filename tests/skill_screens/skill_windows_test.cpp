// The windows the skills add from their installer: each kind is made as its own class.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/ui/monster_skill_card/monster_skill_card.h"
#include "contents/skill/ui/monster_skill_special_ability/monster_skill_special_ability.h"
#include "contents/skill/ui/skill_detail/skill_detail.h"
#include "contents/skill/ui/skill_home/skill_home.h"
#include "contents/skill/ui/skill_reset_confirm/skill_reset_confirm.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

// Guards the link between popup kind and window class for the six kinds listed here. Two of them,
// POPUP_SKILL_HOME and POPUP_SKILL_HOME_PVP, map to sibling classes in the same namespace, so
// swapping those two is the easiest mistake to make, and their separate entries are there to tell
// them apart.
TEST(skill_windows, each_kind_opens_as_its_own_window) {
  // Each entry pairs one kind with its fully qualified class; a new skill window needs its own
  // entry here, because a kind that is not listed is not checked.
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_SKILL_HOME, ::vesk::contents::skill::ui::skill_home::skill_home),
      VESK_POPUP_KIND(E::POPUP_SKILL_HOME_PVP, ::vesk::contents::skill::ui::skill_home::skill_home_pvp),
      VESK_POPUP_KIND(E::POPUP_SKILL_DETAIL, ::vesk::contents::skill::ui::skill_detail::skill_detail),
      VESK_POPUP_KIND(E::POPUP_SKILL_RESET_CONFIRM,
                      ::vesk::contents::skill::ui::skill_reset_confirm::skill_reset_confirm),
      VESK_POPUP_KIND(E::POPUP_MONSTER_SKILL_CARD, ::vesk::contents::skill::ui::monster_skill_card::monster_skill_card),
      VESK_POPUP_KIND(E::POPUP_MONSTER_SKILL_SPECIAL_ABILITY,
                      ::vesk::contents::skill::ui::monster_skill_special_ability::monster_skill_special_ability),
  });
}

}  // namespace
