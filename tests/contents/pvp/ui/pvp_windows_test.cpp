// The windows of the arena and the ranking boards: each kind is made as its own class and names the atlas its
// window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/pvp/ui/pvp_help/pvp_help.h"
#include "contents/pvp/ui/pvp_result/pvp_result.h"
#include "contents/pvp/ui/pvp_reward_take/pvp_reward_take.h"
#include "contents/pvp/ui/pvp_select/pvp_select.h"
#include "contents/ranking/ui/ranking.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(pvp_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_PVP_SELECT, ::vesk::contents::pvp::ui::pvp_select::pvp_select,
                      "contents/dungeon_select/dungeon_select"),
      VESK_POPUP_KIND(E::POPUP_PVP_RESULT, ::vesk::contents::pvp::ui::pvp_result::pvp_result,
                      "contents/dungeon_time_attack_result/dungeon_time_attack_result"),
      VESK_POPUP_KIND(E::POPUP_PVP_HELP, ::vesk::contents::pvp::ui::pvp_help::pvp_help, "contents/rebirth/rebirth"),
      VESK_POPUP_KIND(E::POPUP_PVP_REWARD_TAKE, ::vesk::contents::pvp::ui::pvp_reward_take::pvp_reward_take,
                      "contents/dungeon_time_attack_reward_take/dungeon_time_attack_reward_take"),
      VESK_POPUP_KIND(E::POPUP_RANKING, ::vesk::contents::ranking::ui::ranking, "contents/ranking/ranking"),
  });
}

}  // namespace
