/*
 * Creates the extension handlers and turns hub events into calls on them. The general handler
 * exists from construction, the video adverts as soon as there is a network, and the offer wall on
 * its first request; the others are made by init. Advert requests go through a network check and
 * then a payload check before any handler is asked. The return from the background is where
 * rewards are collected.
 */
#include "handler/ane_handler_android.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/event/common_event.h"
#include "conf.h"
#include "handler/common/common_handler_android.h"
#include "handler/facebook/facebook_handler.h"
#include "handler/iap/iap_handler_android.h"
#include "handler/play_game_service/play_game_service_handler.h"
#include "handler/tnkad/tnkad_handler.h"
#include "handler/unityads/unityads_handler_android.h"
#include "logic/ad/ad_connect_manager.h"
#include "logic/ad/ad_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/util/timeout_obj.h"
#include "logic/util/util.h"
#include "platform/core/trace.h"

namespace vesk::handler {

using logic::game::game_enum;
using logic::game::game_manager;
using logic::network::Session;

ane_handler_android::ane_handler_android() : common_(std::make_unique<common::common_handler_android>()) {
  make_unityads_if_network();
}

ane_handler_android::~ane_handler_android() = default;

void ane_handler_android::make_unityads_if_network() {
  // Does nothing once the handler exists or while offline. It is tried from the constructor, init
  // and each advert request, so a game started offline gets its video adverts on the first request
  // made online.
  if (unityads_ || !Session::getInstance().is_network_available()) return;
  unityads_ = std::make_unique<unityads::unityads_handler_android>(logic::enums::UNITY_ADS_ID(),
                                                                   logic::enums::UNITY_ADS_ZONE(), conf::is_debug());
}

void ane_handler_android::init() {
  common_->init_info();
  // Each handler is guarded on its own, so a repeated init neither replaces nor restarts one
  // already running.
  if (!iap_) iap_ = std::make_shared<iap::iap_handler_android>(this);
  if (!game_service_) {
    game_service_ = std::make_unique<play_game_service::play_game_service_handler>();
    game_service_->init();
  }
  make_unityads_if_network();
  if (!facebook_) {
    facebook_ = std::make_unique<facebook::facebook_handler>();
    facebook_->init();
  }
  // A second registration would answer each request twice. The callbacks capture this, and
  // listeners_ is the last member declared, so the handles go before the handlers that the
  // callbacks use.
  if (!did_add_listeners_) {
    did_add_listeners_ = true;
    auto& hub = game_manager::getInstance();
    listeners_.push_back(platform::listen(hub, game_enum::EVENT_SHOW_ADS,
                                          [this](const platform::common_event& in_e) { on_show_ads(in_e); }));
    listeners_.push_back(platform::listen(hub, game_enum::EVENT_RUBY_FREE_SHOW,
                                          [this](const platform::common_event& in_e) { on_ruby_free_show(in_e); }));
  }
  // The completion is sent 50 ms later, not from inside init, so the caller has returned before
  // listeners react. It stands outside the guards: a repeated init schedules it again.
  timeout_->set_timeout([this] { init_complete(); }, INIT_COMPLETE_DELAY_MS);
}

bool ane_handler_android::set_full_screen(const stage_size* in_stage) {
  if (in_stage == nullptr) return false;
  // The desktop window offers no immersive full-screen facility: plain full screen.
  display_state_ = DISPLAY_STATE_PLAIN;
  // False on both paths; with a null stage the display state also stays as it was.
  return false;
}

double ane_handler_android::full_screen_width_get(const stage_size* in_stage) {
  return in_stage == nullptr ? 0 : in_stage->full_screen_width;
}

double ane_handler_android::full_screen_height_get(const stage_size* in_stage) {
  return in_stage == nullptr ? 0 : in_stage->full_screen_height;
}

// The offer wall handler is made on demand, so before the first request this is simply false.
bool ane_handler_android::is_tnk_ad_showing() const { return tnkad_ && tnkad_->is_showing(); }

bool ane_handler_android::process_after_activate() {
  // The video advert's reward is taken on each return, whether or not the offer wall is up.
  if (unityads_) unityads_->take_reserved_reward();
  // Offer wall rewards are asked for only once the wall is gone; while it still covers the game
  // the query waits for a later return.
  if (!is_tnk_ad_showing()) logic::ad::ad_connect_manager::getInstance().tnkad_get();
  return true;
}

void ane_handler_android::on_show_ads(const platform::common_event& in_event) {
  auto& session = Session::getInstance();
  if (!session.is_network_available()) {
    // Offline, the asking screen still gets its answer: the cooldown refresh with -1 is sent
    // besides the message to the player.
    logic::ad::ad_manager::getInstance().warn_failed("the network is unavailable");
    session.show_error_popup(logic::lang::lang_manager::getInstance().get_text_using_str("NETWORK_ERROR"));
    logic::ad::ad_manager::getInstance().dispatch_refresh_cooltime(-1);
    return;
  }
  const auto* data = common_lib::event::event_data_as<nlohmann::json>(in_event);
  // A missing payload or one that is not a JSON object is answered as a failed advert, not dropped
  // silently.
  if (data == nullptr || !data->is_object()) {
    logic::ad::ad_manager::getInstance().show_ad_fail("the request named no advert");
    return;
  }
  make_unityads_if_network();
  using rec = logic::util::util;
  // A missing field becomes -1 and is passed on, leaving the decision to the advert handler.
  int32_t type = rec::get_int_value(*data, "ad_type", -1);
  int32_t index = rec::get_int_value(*data, "additional_index", -1);
  // A build without an advert network cannot show one: report it like a failed advert
  // so that the asking screen does not wait for an answer that never comes.
  if (!unityads_ || !unityads_->show(type, index))
    logic::ad::ad_manager::getInstance().show_ad_fail("no advert network on this device");
}

void ane_handler_android::on_ruby_free_show(const platform::common_event& in_event) {
  auto& session = Session::getInstance();
  if (!session.is_network_available()) {
    platform::trace_warning("ad", std::string("advert failed: the network is unavailable (") +
                                      logic::ad::ad_manager::OFFER_WALL_ASKER + ")");
    session.show_error_popup(logic::lang::lang_manager::getInstance().get_text_using_str("NETWORK_ERROR"));
    return;
  }
  const auto* data = common_lib::event::event_data(in_event);
  // The payload only has to be present; its content is not read.
  if (data == nullptr || !data->has_value()) return;
  // Made on the first request and kept, so that is_tnk_ad_showing can ask the same object later.
  if (!tnkad_) tnkad_ = std::make_unique<tnkad::tnkad_handler>();
  tnkad_->show();
}

}  // namespace vesk::handler
