// The windows of the expedition: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/expedition/ui/reward_clear/reward_clear.h"
#include "contents/expedition/ui/reward_daily/reward_daily.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(expedition_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_EXPEDITION_REWARD_DAILY, ::vesk::contents::expedition::ui::reward_daily::reward_daily,
                      "contents/expedition_reward/expedition_reward"),
      VESK_POPUP_KIND(E::POPUP_EXPEDITION_REWARD_CLEAR, ::vesk::contents::expedition::ui::reward_clear::reward_clear,
                      "contents/expedition_reward_clear/expedition_reward_clear"),
  });
}

}  // namespace
