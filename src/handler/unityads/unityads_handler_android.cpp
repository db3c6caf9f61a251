/*
 * Connects the advert flow of the base class to the extension: show starts an advert, and the
 * "unity_ads" event brings the answer to onResult. With an empty id or zone no extension is
 * created, and show returns false.
 */
#include "handler/unityads/unityads_handler_android.h"

#include "com/quill/unityads.h"
#include "logic/log/log.h"
#include "logic/services/loading_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/registry.h"
#include "platform/core/native_extension.h"

namespace vesk::handler::unityads {

// init comes first because add_ane_event needs the extension it creates. Called from a
// constructor, both resolve to this class's versions.
unityads_handler_android::unityads_handler_android(std::string in_id, std::string in_zone, bool in_debug)
    : unityads_handler(std::move(in_id), std::move(in_zone)), debug_(in_debug) {
  init();
  add_ane_event();
}

unityads_handler_android::~unityads_handler_android() = default;

void unityads_handler_android::init() {
  if (id_.empty() || zone_.empty() || wrapper_) return;
  wrapper_ = std::make_unique<com::quill::unityads>();
  wrapper_->unity_ads_init(id_, zone_, debug_);
}

bool unityads_handler_android::add_ane_event() {
  if (did_add_listeners_ || !wrapper_) return false;
  did_add_listeners_ = true;
  listeners_.push_back(platform::listen(*wrapper_, "unity_ads", [this](const platform::common_event& in_e) {
    // A missing status becomes an empty level, which onResult handles as a failure.
    const auto* status = in_e.get<platform::extension_status>();
    onResult(status == nullptr ? std::string() : status->level);
  }));
  return true;
}

bool unityads_handler_android::show(int32_t in_ad_type, int32_t in_additional_index) {
  if (!wrapper_ || id_.empty() || zone_.empty()) return false;
  // Recorded before the extension is called, so an answer that comes during the call finds its
  // advert under way.
  begin(in_ad_type, in_additional_index);
  vesk::logic::services::loading().show_circle();
  logic::services::offline_mode().set_check_take_reward_when_comback_from_background(false);
  wrapper_->unity_ads_show(id_, zone_, debug_);
  logic::log::log::getInstance().track_event("show ad start", "unity ads");
  return true;
}

}  // namespace vesk::handler::unityads
