#include "logic/save_data/util/util_save.h"

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/game/game_manager.h"
#include "logic/network/Session.h"
#include "logic/network/util/network_hooks.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/json_util.h"
#include "platform/core/trace.h"

namespace vesk::logic::save_data::util {

util_save::util_save() : timer_(std::make_unique<logic::util::timeout_obj>()) {}
util_save::~util_save() = default;

void util_save::append_part(std::string& io_doc, const std::string& in_key, const std::string& in_text) {
  io_doc += io_doc.empty() ? "{" : ",";
  io_doc += platform::dump_json(nlohmann::json(in_key));
  io_doc += ':';
  io_doc += in_text;
}

std::string util_save::build_document_text() {
  std::string doc;
  for (const auto& item : info::save_obj_info_manager::getInstance().items())
    if (item.instance()) append_part(doc, item.key(), item.instance()->make_info_text());
  return doc.empty() ? "{}" : doc + "}";
}

bool util_save::save(bool in_force) {
  if (!network::Session::getInstance().check_version()) return false;
  const auto unreadable = info::save_obj_info_manager::getInstance().unreadable_keys();
  if (!unreadable.empty()) {
    // The server copy may be the only good one of that group: an upload would replace
    // it with defaults (or drop it), so nothing is uploaded until the group is read.
    platform::trace("save_data_manager", "upload refused: unreadable group " + unreadable.front());
    return false;
  }
  timer_->clear_timeout();
  force_ = in_force;
  document_.clear();
  pets_ = nullptr;
  has_pets_ = false;
  index_ = 0;
  user::user_data::getInstance().set_last_save_time(game::game_manager::getInstance().current_date_time());
  step();
  return true;
}

void util_save::step() {
  const auto& items = info::save_obj_info_manager::getInstance().items();
  if (index_ < 0) return;
  if (static_cast<std::size_t>(index_) >= items.size()) {
    finish_build();
    return;
  }
  const auto& item = items[static_cast<std::size_t>(index_)];
  if (item.instance()) {
    append_part(document_, item.key(), item.instance()->make_info_text());
    if (item.key() == info::save_obj_info_manager::KEY_PET) {
      pets_ = item.instance()->make_info();
      has_pets_ = true;
    }
  }
  ++index_;
  timer_->set_timeout([this] { step(); }, 1);
}

void util_save::finish_build() {
  index_ = -1;
  const nlohmann::json* pets = nullptr;
  if (has_pets_ && pets_.is_object()) {
    auto it = pets_.find("i");
    if (it != pets_.end()) pets = &*it;
  }
  if (pets && network::util::network_hooks::getInstance().pet_check_exception_save(pets)) {
    // The pets changed while the document was built: nothing is sent, no event follows.
    document_.clear();
    pets_ = nullptr;
    return;
  }
  const std::string text = document_.empty() ? std::string() : document_ + "}";
  document_.clear();
  pets_ = nullptr;
  if (text.empty()) {
    complete();
    return;
  }
  timer_->set_timeout([this, text] { send_step(text); }, 1);
}

void util_save::send_step(const std::string& in_text) {
  bool send = force_;
  if (!send) {
    const double now = game::game_manager::getInstance().current_date_time();
    if (now - last_upload_time_ >= UNFORCED_INTERVAL_MS) {
      last_upload_time_ = now;
      send = true;
    }
  }
  if (!send) {
    complete();
    return;
  }
  network::Session::getInstance().save_data_req(in_text);
}

void util_save::complete() { save_data_manager::getInstance().do_after_save(); }

bool util_save::do_after_save() {
  auto& mgr = save_data_manager::getInstance();
  const int state = mgr.state_version_load();
  mgr.reset_state_version_load();
  auto& gm = game::game_manager::getInstance();
  if (state == save_data_manager::STATE_SAVE_DATA_IN_LOGIN) {
    user::user_data::getInstance().set_is_save_force_when_login(false);
    gm.dispatch_event("sync_complete");
  } else {
    gm.dispatch_event("save_cloud_complete");
  }
  return true;
}

void util_save::clear() {
  timer_->clear_timeout();
  last_upload_time_ = 0;
  force_ = false;
  document_.clear();
  pets_ = nullptr;
  has_pets_ = false;
  index_ = -1;
}

}  // namespace vesk::logic::save_data::util
