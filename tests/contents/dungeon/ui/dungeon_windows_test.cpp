// The windows of the dungeons: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/ui/dragon_stone/dragon_stone.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/dungeon_bolteron_return.h"
#include "contents/dungeon/ui/dungeon_bolteron_return_result/dungeon_bolteron_return_result.h"
#include "contents/dungeon/ui/dungeon_dragon_result/dungeon_dragon_result.h"
#include "contents/dungeon/ui/dungeon_result/dungeon_result.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_time_attack_result/dungeon_time_attack_result.h"
#include "contents/dungeon/ui/dungeon_time_attack_reward/dungeon_time_attack_reward.h"
#include "contents/dungeon/ui/dungeon_time_attack_reward_take/dungeon_time_attack_reward_take.h"
#include "contents/dungeon/ui/dungeon_trial_result/dungeon_trial_result.h"
#include "contents/dungeon/ui/infinity_tower_result/infinity_tower_result.h"
#include "contents/dungeon/ui/trial_ready/trial_ready.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

// Checks a table that ties each popup kind of the dungeons to the window class made for it and to
// the atlas that class names. The test holds no logic of its own: it builds one entry per kind and
// hands the whole list to a shared helper, which does the checking. A kind registered with the
// wrong class, or a class naming another atlas, is what the table is meant to catch.
TEST(dungeon_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  // Each entry gives the kind, the expected class and the expected atlas path, in that order.
  // Atlas paths need not follow the class name and need not be unique: the twelve kinds share
  // eight atlases. The plain, tower, dragon and trial results all draw from the expedition reward
  // atlas, and the dragon stone and trial ready windows share one as well, so changing one of
  // those paths concerns several windows. A new dungeon window needs its own entry here, since
  // nothing in this list is found automatically.
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_DUNGEON_SELECT, ::vesk::contents::dungeon::ui::dungeon_select::dungeon_select,
                      "contents/dungeon_select/dungeon_select"),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_RESULT, ::vesk::contents::dungeon::ui::dungeon_result::dungeon_result,
                      "contents/expedition_reward/expedition_reward"),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_BOLTERON_RETURN,
                      ::vesk::contents::dungeon::ui::dungeon_bolteron_return::dungeon_bolteron_return,
                      "contents/rebirth/rebirth"),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_BOLTERON_RETURN_RESULT,
                      ::vesk::contents::dungeon::ui::dungeon_bolteron_return_result::dungeon_bolteron_return_result,
                      "contents/attendance_reward/attendance_reward"),
      VESK_POPUP_KIND(E::POPUP_DRAGON_STONE, ::vesk::contents::dungeon::ui::dragon_stone::dragon_stone,
                      "popups/dragon_stone/dragon_stone"),
      VESK_POPUP_KIND(E::POPUP_TRIAL_READY, ::vesk::contents::dungeon::ui::trial_ready::trial_ready,
                      "popups/dragon_stone/dragon_stone"),
      VESK_POPUP_KIND(E::POPUP_INFINITY_TOWER_RESULT,
                      ::vesk::contents::dungeon::ui::infinity_tower_result::infinity_tower_result,
                      "contents/expedition_reward/expedition_reward"),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_DRAGON_RESULT,
                      ::vesk::contents::dungeon::ui::dungeon_dragon_result::dungeon_dragon_result,
                      "contents/expedition_reward/expedition_reward"),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_TRIAL_RESULT,
                      ::vesk::contents::dungeon::ui::dungeon_trial_result::dungeon_trial_result,
                      "contents/expedition_reward/expedition_reward"),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_TIME_ATTACK_RESULT,
                      ::vesk::contents::dungeon::ui::dungeon_time_attack_result::dungeon_time_attack_result,
                      "contents/dungeon_time_attack_result/dungeon_time_attack_result"),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_TIME_ATTACK_REWARD,
                      ::vesk::contents::dungeon::ui::dungeon_time_attack_reward::dungeon_time_attack_reward,
                      "contents/dungeon_time_attack_reward/dungeon_time_attack_reward"),
      VESK_POPUP_KIND(E::POPUP_DUNGEON_TIME_ATTACK_REWARD_TAKE,
                      ::vesk::contents::dungeon::ui::dungeon_time_attack_reward_take::dungeon_time_attack_reward_take,
                      "contents/dungeon_time_attack_reward_take/dungeon_time_attack_reward_take"),
  });
}

}  // namespace
