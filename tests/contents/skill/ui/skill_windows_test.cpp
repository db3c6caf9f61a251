// The windows of the skills: each kind is made as its own class and names the atlas its window draws from.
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

// Ties each popup kind to the class it must create and the atlas that class must name. The two
// home kinds name the same atlas, so only the class tells them apart; swapping their registrations
// would show up there and not in the atlas.
TEST(skill_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  // The rows are written by hand, so a new skill window is checked only once it has a row here.
  // The atlas string is compared with its prefix: the reset confirmation draws from an "app:"
  // atlas, the others from paths under contents/.
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_SKILL_HOME, ::vesk::contents::skill::ui::skill_home::skill_home,
                      "contents/skill_home/skill_home"),
      VESK_POPUP_KIND(E::POPUP_SKILL_HOME_PVP, ::vesk::contents::skill::ui::skill_home::skill_home_pvp,
                      "contents/skill_home/skill_home"),
      VESK_POPUP_KIND(E::POPUP_SKILL_DETAIL, ::vesk::contents::skill::ui::skill_detail::skill_detail,
                      "contents/skill_detail/skill_detail"),
      VESK_POPUP_KIND(E::POPUP_SKILL_RESET_CONFIRM,
                      ::vesk::contents::skill::ui::skill_reset_confirm::skill_reset_confirm,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_MONSTER_SKILL_CARD, ::vesk::contents::skill::ui::monster_skill_card::monster_skill_card,
                      "contents/monster_card/monster_card"),
      VESK_POPUP_KIND(E::POPUP_MONSTER_SKILL_SPECIAL_ABILITY,
                      ::vesk::contents::skill::ui::monster_skill_special_ability::monster_skill_special_ability,
                      "contents/pet_special_ability/pet_special_ability"),
  });
}

}  // namespace
