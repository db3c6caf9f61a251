#include "ui/popups/popups_installer.h"

#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "logic/services/start_up.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/ad_empty/ad_empty.h"
#include "ui/popups/ban/ban.h"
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

namespace vesk::ui::popups {

void popups_installer::install() {
  using common_lib::popup::popup_enums;
  auto& factory = popup::gpu::popup_factory::getInstance();
  factory.add_kind(popup_enums::POPUP_STAT, [](int in_kind) -> std::shared_ptr<popup::gpu::popup> {
    return platform::make_node<ui::stat::stat>(in_kind, false);
  });
  factory.add_kind<common::common_popup>(popup_enums::POPUP_COMMON);
  factory.add_kind<common_confirm::common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
  factory.add_kind<notice::notice>(popup_enums::POPUP_NOTICE);
  factory.add_kind<notice::notice_with_talk_img>(popup_enums::POPUP_NOTICE_WITH_TALK_IMG);
  factory.add_kind<notice::notice_mission>(popup_enums::POPUP_NOTICE_MISSION);
  factory.add_kind<notice::notice_daily_mission>(popup_enums::POPUP_NOTICE_DAILY_MISSION);
  factory.add_kind(popup_enums::POPUP_SLEEP_DISPLAY, [](int) -> std::shared_ptr<popup::gpu::popup> {
    return platform::make_node<sleep_display::sleep_display>();
  });
  factory.add_kind<pause::pause>(popup_enums::POPUP_PAUSE);
  factory.add_kind<story::story>(popup_enums::POPUP_STORY);
  factory.add_kind<option::option>(popup_enums::POPUP_OPTION);
  factory.add_kind<developer::developer>(popup_enums::POPUP_DEVELOPER);
  factory.add_kind<data_sync::data_sync>(popup_enums::POPUP_DATA_SYNC);
  factory.add_kind<duplicate::duplicate>(popup_enums::POPUP_DUPLICATE);
  factory.add_kind<data_sync_from_server::data_sync_from_server>(popup_enums::POPUP_DATA_SYNC_FROM_SERVER);
  factory.add_kind<ban::ban>(popup_enums::POPUP_BAN);
  factory.add_kind<update_notice::update_notice>(popup_enums::POPUP_UPDATE_NOTICE);
  factory.add_kind<game_speed_buff::game_speed_buff>(popup_enums::POPUP_GAME_SPEED_BUFF);
  factory.add_kind<ad_empty::ad_empty>(popup_enums::POPUP_AD_EMPTY);
  factory.add_kind<gh::gh>(popup_enums::POPUP_GH);
  factory.add_kind<reward_result::reward_result>(popup_enums::POPUP_REWARD_RESULT);
  factory.add_kind<data_save::data_save>(popup_enums::POPUP_DATA_SAVE);
  factory.add_kind<version_low::version_low>(popup_enums::POPUP_VERSION_LOW);
  factory.add_kind<exit_force::exit_force>(popup_enums::POPUP_EXIT_FORCE);
  factory.add_kind<update_confirm::update_confirm>(popup_enums::POPUP_UPDATE_CONFIRM);
  factory.add_kind<hero_reinforcement_lv_reset::hero_reinforcement_lv_reset>(
      popup_enums::POPUP_HERO_REINFORCEMENT_LV_RESET);
  factory.add_kind<goods_period_reward::goods_period_reward>(popup_enums::POPUP_GOODS_PERIOD_REWARD);
  factory.add_kind<hero_skill_restore::hero_skill_restore>(popup_enums::POPUP_HERO_SKILL_RESTORE);
  factory.add_kind<hero_berry_reset::hero_berry_reset>(popup_enums::POPUP_HERO_BERRY_RESET);
  factory.add_kind<pet_deck_refund::pet_deck_refund>(popup_enums::POPUP_PET_DECK_REFUND);
  // Every window has registered its kind by now (from its source's constants): a kind still
  // without one is a window missing from the build, and nothing could open it.
  (void)popup::gpu::popup_kind_registry::report_missing();
}

VESK_START_UP(features, popups, &popups_installer::install)

}  // namespace vesk::ui::popups
