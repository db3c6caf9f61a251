#include "handler/tnkad/tnkad_handler.h"

#include "com/quill/tnkad.h"
#include "conf.h"
#include "logic/ad/ad_connect_manager.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"

namespace vesk::handler::tnkad {

tnkad_handler::tnkad_handler() = default;
tnkad_handler::~tnkad_handler() = default;

bool tnkad_handler::show() {
  if (!wrapper_) {
    wrapper_ = std::make_unique<com::quill::tnkad>();
    wrapper_->init(logic::user::user_data::getInstance().uid(), conf::is_debug());
  }
  if (!did_add_listeners_) {
    did_add_listeners_ = true;
    listeners_.push_back(
        platform::listen(*wrapper_, "show", [this](const platform::common_event&) { is_showing_ = true; }));
    listeners_.push_back(platform::listen(*wrapper_, "hide", [this](const platform::common_event&) {
      is_showing_ = false;
      logic::ad::ad_connect_manager::getInstance().tnkad_get();
    }));
  }
  // Without the extension nothing can be shown, and a showing flag would block the
  // offer-wall reward checks on every return from the background.
  if (!wrapper_->has_context()) return false;
  logic::services::offline_mode().set_check_take_reward_when_comback_from_background(false);
  is_showing_ = true;
  wrapper_->show();
  return true;
}

}  // namespace vesk::handler::tnkad
