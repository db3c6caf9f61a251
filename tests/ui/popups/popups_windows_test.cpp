// The windows of the shared popups: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "support/popup_kinds.h"
#include "ui/popups/ad_empty/ad_empty.h"
#include "ui/popups/ban/ban.h"
#include "ui/popups/blood_tear_detail/blood_tear_detail.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/data_save/data_save.h"
#include "ui/popups/data_sync/data_sync.h"
#include "ui/popups/data_sync_from_server/data_sync_from_server.h"
#include "ui/popups/developer/developer.h"
#include "ui/popups/duplicate/duplicate.h"
#include "ui/popups/exit_force/exit_force.h"
#include "ui/popups/game_speed_buff/game_speed_buff.h"
#include "ui/popups/gh/gh.h"
#include "ui/popups/goods_period_reward/goods_period_reward.h"
#include "ui/popups/hero_berry_reset/hero_berry_reset.h"
#include "ui/popups/hero_reinforcement_lv_reset/hero_reinforcement_lv_reset.h"
#include "ui/popups/hero_skill_restore/hero_skill_restore.h"
#include "ui/popups/notice/notice.h"
#include "ui/popups/notice/notice_daily_mission.h"
#include "ui/popups/notice/notice_mission.h"
#include "ui/popups/notice/notice_with_talk_img.h"
#include "ui/popups/option/option.h"
#include "ui/popups/pause/pause.h"
#include "ui/popups/pet_deck_refund/pet_deck_refund.h"
#include "ui/popups/reward_result/reward_result.h"
#include "ui/popups/sleep_display/sleep_display.h"
#include "ui/popups/story/story.h"
#include "ui/popups/update_confirm/update_confirm.h"
#include "ui/popups/update_notice/update_notice.h"
#include "ui/popups/version_low/version_low.h"
#include "ui/stat/stat.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

// Checks a table that ties each popup kind to the window class made for it and the atlas name that
// window reports. The test holds no logic of its own: the rows go as one list to
// expect_popup_kinds, the shared helper that does the checking. The class has to be part of a row
// because an atlas name does not identify a window; many of these kinds share the common popup
// atlas, and two share the attendance reward one. The kinds are compared by enum value, so the
// order of the rows carries no meaning here.
TEST(popups_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  // Each row gives the enum value, the fully qualified class and the expected atlas name, in that
  // order. The atlas name is written out because it cannot be worked out from the class: the story
  // window names prologue/prologue, the reward result window names
  // contents/expedition_reward/expedition_reward, and the goods period reward and blood tear
  // detail windows both name contents/attendance_reward/attendance_reward. The app: prefix is part
  // of the expected name, so leaving it out makes a different string. When a window moves to
  // another atlas or its class is replaced, its row has to change in the same step, and a new
  // class also needs its header included above.
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_STAT, ::vesk::ui::stat::stat, ""),
      VESK_POPUP_KIND(E::POPUP_COMMON, ::vesk::ui::popups::common::common_popup, "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_COMMON_CONFIRM, ::vesk::ui::popups::common_confirm::common_confirm,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_NOTICE, ::vesk::ui::popups::notice::notice, ""),
      VESK_POPUP_KIND(E::POPUP_NOTICE_WITH_TALK_IMG, ::vesk::ui::popups::notice::notice_with_talk_img, ""),
      VESK_POPUP_KIND(E::POPUP_NOTICE_MISSION, ::vesk::ui::popups::notice::notice_mission, ""),
      VESK_POPUP_KIND(E::POPUP_NOTICE_DAILY_MISSION, ::vesk::ui::popups::notice::notice_daily_mission, ""),
      VESK_POPUP_KIND(E::POPUP_SLEEP_DISPLAY, ::vesk::ui::popups::sleep_display::sleep_display, ""),
      VESK_POPUP_KIND(E::POPUP_PAUSE, ::vesk::ui::popups::pause::pause, "popups/pause/pause"),
      VESK_POPUP_KIND(E::POPUP_STORY, ::vesk::ui::popups::story::story, "prologue/prologue"),
      VESK_POPUP_KIND(E::POPUP_OPTION, ::vesk::ui::popups::option::option, "popups/option/option"),
      VESK_POPUP_KIND(E::POPUP_DEVELOPER, ::vesk::ui::popups::developer::developer, "popups/developer/developer"),
      VESK_POPUP_KIND(E::POPUP_DATA_SYNC, ::vesk::ui::popups::data_sync::data_sync, "popups/data_sync/data_sync"),
      VESK_POPUP_KIND(E::POPUP_DUPLICATE, ::vesk::ui::popups::duplicate::duplicate, "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_DATA_SYNC_FROM_SERVER, ::vesk::ui::popups::data_sync_from_server::data_sync_from_server,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_BAN, ::vesk::ui::popups::ban::ban, "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_UPDATE_NOTICE, ::vesk::ui::popups::update_notice::update_notice,
                      "popups/update_notice/update_notice"),
      VESK_POPUP_KIND(E::POPUP_GAME_SPEED_BUFF, ::vesk::ui::popups::game_speed_buff::game_speed_buff,
                      "popups/game_speed_buff/game_speed_buff"),
      VESK_POPUP_KIND(E::POPUP_AD_EMPTY, ::vesk::ui::popups::ad_empty::ad_empty, "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_GH, ::vesk::ui::popups::gh::gh, "popups/gh/gh"),
      VESK_POPUP_KIND(E::POPUP_REWARD_RESULT, ::vesk::ui::popups::reward_result::reward_result,
                      "contents/expedition_reward/expedition_reward"),
      VESK_POPUP_KIND(E::POPUP_DATA_SAVE, ::vesk::ui::popups::data_save::data_save, "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_VERSION_LOW, ::vesk::ui::popups::version_low::version_low,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_EXIT_FORCE, ::vesk::ui::popups::exit_force::exit_force, "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_UPDATE_CONFIRM, ::vesk::ui::popups::update_confirm::update_confirm,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_HERO_REINFORCEMENT_LV_RESET,
                      ::vesk::ui::popups::hero_reinforcement_lv_reset::hero_reinforcement_lv_reset,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_GOODS_PERIOD_REWARD, ::vesk::ui::popups::goods_period_reward::goods_period_reward,
                      "contents/attendance_reward/attendance_reward"),
      VESK_POPUP_KIND(E::POPUP_HERO_SKILL_RESTORE, ::vesk::ui::popups::hero_skill_restore::hero_skill_restore,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_HERO_BERRY_RESET, ::vesk::ui::popups::hero_berry_reset::hero_berry_reset,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_PET_DECK_REFUND, ::vesk::ui::popups::pet_deck_refund::pet_deck_refund,
                      "app:common_popup/common_popup"),
      VESK_POPUP_KIND(E::POPUP_BLOOD_TEAR_DETAIL, ::vesk::ui::popups::blood_tear_detail::blood_tear_detail,
                      "contents/attendance_reward/attendance_reward"),
  });
}

}  // namespace
