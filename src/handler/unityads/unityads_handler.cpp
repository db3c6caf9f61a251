/*
 * Follows one advert from begin to its reward. onResult sorts the answer into filled, empty or
 * failed, then either pays at once or reserves the reward, and take_reserved_reward settles what
 * is left when the game returns. is_showing_ stays set until one of them has settled the advert,
 * so it is paid at most once.
 */
#include "handler/unityads/unityads_handler.h"

#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "logic/ad/ad_manager.h"
#include "logic/log/log.h"
#include "logic/network/http_connect.h"
#include "logic/services/loading_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "platform/core/device.h"
#include "platform/core/trace.h"

namespace vesk::handler::unityads {

namespace {
using common_lib::popup::popup_enums;
}

void unityads_handler::begin(int32_t in_ad_type, int32_t in_additional_index) {
  ad_type_ = in_ad_type;
  additional_index_ = in_additional_index;
  is_showing_ = true;
  is_failed_ = false;
}

// "ok" counts as filled and a second field of "empty" as no advert; anything else, an empty level
// included, is a failure.
void unityads_handler::onResult(const std::string& in_level) {
  vesk::logic::services::loading().hide_circle();
  is_reward_reserved_ = false;
  auto fields = logic::network::http_connect::split(in_level, '|');
  if (!fields.empty() && fields[0] == "ok") {
    is_empty_ = false;
  } else if (fields.size() > 1 && fields[1] == "empty") {
    is_empty_ = true;
    logic::log::log::getInstance().print_trace("unityads", "unity ads zero ads");
  } else {
    is_empty_ = false;
    // The failure's warning is this one: the return to the foreground only settles it.
    is_failed_ = true;
    logic::ad::ad_manager::getInstance().show_ad_fail("the advert network answered \"" +
                                                      platform::log_excerpt(in_level, 80) + "\"");
    return;
  }
  logic::log::log::getInstance().track_event("show ad complete", "unity ads");
  // The display tree stops while the game is in the background; the reward then waits.
  if (platform::device_services::getInstance().active()) {
    take_reward();
  } else {
    is_reward_reserved_ = true;
  }
}

// An empty answer also reaches show_ad_complete, after switching adverts off and telling the
// player.
bool unityads_handler::take_reward() {
  if (!is_showing_) return false;
  auto& ads = logic::ad::ad_manager::getInstance();
  if (is_empty_) {
    ads.set_is_enable_show_ad(false);
    vesk::logic::services::popups().show_popup(popup_enums::POPUP_AD_EMPTY, "AD_FAIL_EMPTY", "", nullptr);
  } else {
    ads.set_is_enable_show_ad(true);
  }
  // Copied before the reset, so show_ad_complete gets the real values and may begin another advert
  // without its fields being wiped afterwards.
  int32_t type = ad_type_;
  int32_t index = additional_index_;
  is_showing_ = false;
  is_reward_reserved_ = false;
  ad_type_ = -1;
  additional_index_ = -1;
  return ads.show_ad_complete(type, index);
}

bool unityads_handler::take_reserved_reward() {
  if (is_reward_reserved_) return take_reward();
  if (is_showing_) {
    is_showing_ = false;
    vesk::logic::services::loading().hide_circle();
    // A failure onResult already reported is not warned about twice; exchange also clears the
    // flag.
    if (!std::exchange(is_failed_, false))
      logic::ad::ad_manager::getInstance().warn_failed("the advert network had not answered when the game came back");
    logic::ad::ad_manager::getInstance().dispatch_refresh_cooltime(-1);
  }
  return false;
}

}  // namespace vesk::handler::unityads
