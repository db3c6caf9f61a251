/*
 * Takes a screen's request for a rewarded advert through to its reward. dispatch_show_ad records
 * who asked and needs a usable game server; on mobile it sends the request out on the game hub,
 * elsewhere it goes straight to show_ad_complete. That method grants the reward by type, adds a
 * cooldown where the type has one and may announce "complete". show_ad_fail logs the failure
 * instead and shows the player a message at most once until the show flag is set again. The last
 * asked type and index are shared state, written at the request and read for the failure warning.
 */
#include "logic/ad/ad_manager.h"

#include <nlohmann/json.hpp>

#include "com/quill/tnkad.h"
#include "com/quill/unityads.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/ad/ad_cooltime_info_manager.h"
#include "logic/ad/ad_enum.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/game/util/util_game_speed.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/reward_service.h"
#include "logic/services/stage_service.h"
#include "logic/user/user_data.h"
#include "platform/core/native_extension.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::ad {

namespace {
using common_lib::popup::popup_enums;
constexpr const char* REASON_AD_SHOW = "ad show";
constexpr const char* TAG = "ad";
}  // namespace

ad_manager& ad_manager::getInstance() {
  static ad_manager instance;
  // The callback uses the static instance, so it joins after that object exists; being static
  // itself, this line joins once however often getInstance is called.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Listeners are dropped as well, so a screen that outlives a reset has to subscribe again.
void ad_manager::clear() {
  remove_event_listeners();
  is_enable_show_ad_ = true;
  is_enable_reward_ad_ = true;
  asked_type_ = -1;
  asked_index_ = -1;
}

std::string ad_manager::asker(uint32_t in_ad_type, int32_t in_additional_index) {
  switch (in_ad_type) {
    case ad_enum::TYPE_GOLD:
      return "the shop's free gold row";
    case ad_enum::TYPE_REWARD_BOX_COOLTIME_REDUCE:
      return "the reward box " + std::to_string(in_additional_index);
    case ad_enum::TYPE_BUFF_DOLL:
      return "the buff doll offer of doll " + std::to_string(in_additional_index);
    case ad_enum::TYPE_GAME_SPEED_3X:
      return "the speed panel";
    case ad_enum::TYPE_OFFLINE_MODE_GOLD_X2:
      return "the time-away reward";
    case ad_enum::TYPE_STAR_STONE:
      return "the shop's free star stone row";
    case ad_enum::TYPE_STAR_STONE_INGAME:
      return "the field's star stones";
    default:
      return "advert type " + std::to_string(in_ad_type);
  }
}

void ad_manager::warn_failed(std::string_view in_why) const {
  // The -1 of "nothing asked" must be caught before the cast, which would turn it into advert type
  // 4294967295.
  const std::string who =
      asked_type_ < 0 ? std::string("no advert asked for") : asker(static_cast<uint32_t>(asked_type_), asked_index_);
  platform::trace_warning(TAG, "advert failed: " + std::string(in_why) + " (" + who + ")");
}

void ad_manager::warn_refused_offline(std::string_view in_asker) {
  platform::trace_warning(TAG, "advert refused: the game server cannot be used now (" + std::string(in_asker) + ")");
}

bool ad_manager::is_enable_reward_ad() const { return conf::is_test() || is_enable_reward_ad_; }

bool ad_manager::is_reward_video_available() const {
  return platform::extension_registry::getInstance().get_or_create(::vesk::com::quill::unityads::ID)->available();
}

bool ad_manager::is_reward_video_answered() const {
  if (is_reward_video_available()) return true;
  return !conf::is_mobile() && network::Session::getInstance().is_server_contents_enable(false);
}

bool ad_manager::is_offer_wall_available() const {
  return platform::extension_registry::getInstance().get_or_create(::vesk::com::quill::tnkad::ID)->available();
}

// Ten times the gold of the current stage in the normal dungeon: a stage that earns 250 gives
// 2500. It is worked out at the moment of the grant, so progress made since the request counts.
double ad_manager::gold_reward() const {
  int32_t dungeon = services::dungeons().get_normal_dungeon_index();
  return 10 * services::rewards().get_earn_gold_using_stage(services::dungeons().get_current_stage(dungeon));
}

bool ad_manager::dispatch_show_ad(uint32_t in_ad_type, int32_t in_additional_index) {
  // Stored before the server check, so a refused request also replaces the previous asker. The
  // 64-bit field holds any uint32_t type beside the -1.
  asked_type_ = in_ad_type;
  asked_index_ = in_additional_index;
  // Refused offline, the request leaves the trace of every request refused meanwhile (which
  // says why) and, as every advert that does not show, one warning naming the screen that asked.
  const std::string asked = asker(in_ad_type, in_additional_index);
  const std::string who = "advert for " + asked;
  if (!network::Session::getInstance().is_server_contents_enable(true, {who.c_str()})) {
    warn_refused_offline(asked);
    return false;
  }
  // Off mobile the reward is granted inside this call, and the result is that of the grant.
  if (!conf::is_mobile()) return show_ad_complete(in_ad_type, in_additional_index);
  // Both values travel with the event because show_ad_complete needs them to pick the reward. True
  // below means the request was sent, not that a reward was given.
  nlohmann::json data = {{"ad_type", in_ad_type}, {"additional_index", in_additional_index}};
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SHOW_ADS, data);
  return true;
}

void ad_manager::dispatch_complete(uint32_t in_type, int32_t in_sub_type) {
  dispatch_event_with(EVENT_COMPLETE, nlohmann::json{{"type", in_type}, {"sub_type", in_sub_type}});
}

bool ad_manager::show_ad_complete(int64_t in_ad_type, int32_t in_additional_index) {
  // Checked on the 64-bit value before it is narrowed: 0, 8 and -1 are all refused here with
  // nothing granted.
  if (in_ad_type < ad_enum::TYPE_GOLD || in_ad_type > ad_enum::TYPE_STAR_STONE_INGAME) return false;
  auto& cooltimes = ad_cooltime_info_manager::getInstance();
  const auto type = static_cast<uint32_t>(in_ad_type);
  switch (type) {
    case ad_enum::TYPE_GOLD:
      (void)user::user_data::getInstance().gold_add(gold_reward(), REASON_AD_SHOW, true);
      // Added before "complete" goes out, so that a listener refreshing its button can already
      // find the new cooldown.
      cooltimes.add_item(ad_enum::COOLTIME_TYPE_GOLD);
      dispatch_complete(type, in_additional_index);
      break;
    case ad_enum::TYPE_REWARD_BOX_COOLTIME_REDUCE:
      // Returns the service's own answer, so this type sends no "complete" here and does not reach
      // the mission count and the sync below.
      return services::reward_boxes().cooltime_reduce_after_ad(in_additional_index);
    case ad_enum::TYPE_BUFF_DOLL:
      (void)services::buff_dolls().add_item(in_additional_index);
      // The doll index is not the cooldown type: doll 1 starts cooldown 1, but doll 0 starts
      // cooldown 2. Other dolls get no cooldown.
      if (in_additional_index == 1) cooltimes.add_item(ad_enum::COOLTIME_TYPE_BUFF_DOLL_KNIGHT);
      if (in_additional_index == 0) cooltimes.add_item(ad_enum::COOLTIME_TYPE_BUFF_DOLL_GOLD);
      dispatch_complete(type, in_additional_index);
      break;
    case ad_enum::TYPE_GAME_SPEED_3X: {
      auto& game_group = game::save_data::getInstance();
      // The group is saved only if the buff call reports true; the popup is hidden either way.
      if (game_group.game_speed_util().game_speed_buff(2, 900)) (void)game_group.save();
      services::popups().hide(popup_enums::POPUP_GAME_SPEED_BUFF);
      break;
    }
    case ad_enum::TYPE_OFFLINE_MODE_GOLD_X2:
      // Nothing is granted here: the event carries -1 whatever index came in, and the rest is up
      // to its listeners.
      dispatch_complete(type, -1);
      break;
    case ad_enum::TYPE_STAR_STONE:
      (void)user::user_data::getInstance().star_stone_add(star_stone_reward(), REASON_AD_SHOW, true);
      cooltimes.add_item(ad_enum::COOLTIME_TYPE_STAR_STONE);
      dispatch_complete(type, in_additional_index);
      break;
    case ad_enum::TYPE_STAR_STONE_INGAME:
      dispatch_complete(type, -1);
      break;
    default:
      return false;
  }
  // Reached by the cases that break, so a refused type neither counts for the mission nor forces a
  // sync.
  services::missions().add_value(DAILY_MISSION_AD, 1);
  save_data::save_data_manager::getInstance().sync(-1, true);
  return true;
}

bool ad_manager::show_ad_fail(std::string_view in_why) {
  warn_failed(in_why);
  // The flag works as a latch: the first failure lowers it and goes on to the message, later ones
  // stop here after their warning until set_is_enable_show_ad(true) or clear().
  if (!is_enable_show_ad_) return true;
  is_enable_show_ad_ = false;
  // On the login stage neither the refresh nor the popup goes out, though the flag is already
  // down.
  if (services::stages().current_stage_id() == common_lib::stage::stage_enum::ID_LOGIN) return true;
  dispatch_refresh_cooltime(-1);
  services::popups().show_popup(popup_enums::POPUP_COMMON, "AD_FAIL_UNKNOWN", "", nullptr);
  return true;
}

// Makes the same server check as dispatch_show_ad but leaves the remembered advert as it was.
bool ad_manager::star_stone_free_show(int32_t in_type) {
  const std::string who = std::string("advert for ") + OFFER_WALL_ASKER;
  if (!network::Session::getInstance().is_server_contents_enable(true, {who.c_str()})) {
    warn_refused_offline(OFFER_WALL_ASKER);
    return false;
  }
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_RUBY_FREE_SHOW, in_type);
  return true;
}

bool ad_manager::dispatch_refresh_cooltime(int32_t in_type) {
  return dispatch_event_with(EVENT_REFRESH_COOLTIME, in_type);
}

}  // namespace vesk::logic::ad
