/*
 * Joins the save utilities into one flow of local load, version request, version check and upload.
 * A sync first asks the server for its save version; check_version takes the answer and hands it
 * to the login-stage or the normal-stage utility. Meanwhile version_step_ remembers the running
 * request and the occasions that asked for it, so that a lost, unreadable or late answer can be
 * reported under their names. Once the answer is in, the occasions move on to sync_occasions_.
 * clear() rebuilds the whole state and also runs on a process reset.
 */
#include "logic/save_data/save_data_manager.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/util/util_load_from_cloud.h"
#include "logic/save_data/util/util_load_from_local.h"
#include "logic/save_data/util/util_login_stage.h"
#include "logic/save_data/util/util_normal_stage.h"
#include "logic/save_data/util/util_pvp.h"
#include "logic/save_data/util/util_save.h"
#include "logic/services/registry.h"
#include "logic/services/save_load_service.h"
#include "logic/services/stage_service.h"
#include "logic/user/user_data.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::save_data {

namespace {
// The boot's save-load step: the local load, then the groups it could not read.
class local_save_load : public services::save_load_service {
 public:
  // in_done must be callable: the lambda wrapped around it is never empty, so the empty check in
  // load_data_from_local does not catch a missing one. The keys are read when the load is over,
  // not when it starts.
  void load_local(std::function<void(std::vector<std::string>)> in_done) override {
    save_data_manager::getInstance().load_data_from_local(
        [done = std::move(in_done)] { done(info::save_obj_info_manager::getInstance().unreadable_keys()); });
  }
};

}  // namespace

save_data_manager& save_data_manager::getInstance() {
  static save_data_manager instance;
  // The static makes the join happen once, on the first call. The hook clears the instance in
  // place, so references to the manager stay good across a reset.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

save_data_manager::save_data_manager() { clear(); }
save_data_manager::~save_data_manager() = default;

void save_data_manager::clear() {
  state_version_load_ = STATE_NONE;
  save_force_ = false;
  did_tell_unreadable_ = false;
  did_warn_contradiction_ = false;
  sync_done_ = nullptr;
  version_step_ = {};
  sync_occasions_.clear();
  // Both are null when the constructor calls this, hence the checks. On a reset the old load and
  // save utilities are cleared before they are replaced.
  if (util_load_from_local_) util_load_from_local_->clear();
  if (util_save_) util_save_->clear();
  util_load_from_cloud_ = std::make_unique<util::util_load_from_cloud>();
  util_load_from_local_ = std::make_unique<util::util_load_from_local>();
  util_save_ = std::make_unique<util::util_save>();
  util_pvp_ = std::make_unique<util::util_pvp>();
  util_normal_stage_ = std::make_unique<util::util_normal_stage>();
  util_login_stage_ = std::make_unique<util::util_login_stage>();
}

std::string save_data_manager::own_occasion(const asked_from& in_where) {
  // ".../obj/pet/logic/pet_manager.cpp" and "add_pet" -> "pet_manager::add_pet"
  std::string file = in_where.file ? in_where.file : "";
  if (const auto slash = file.find_last_of("/\\"); slash != std::string::npos) file.erase(0, slash + 1);
  if (const auto dot = file.find('.'); dot != std::string::npos) file.resize(dot);
  const std::string function = in_where.function ? in_where.function : "";
  // With only a file or only a function known, that one stands alone, without "::".
  std::string name = file.empty() ? function : function.empty() ? file : file + "::" + function;
  return std::string(util::util_save::UNNAMED_OCCASION) + ", asked by " + (name.empty() ? "unknown code" : name);
}

bool save_data_manager::sync(int in_state, bool in_force, asked_from in_where) {
  return start_sync(in_state, in_force, own_occasion(in_where));
}

// The state and the force flag are overwritten even when no request goes out, and a callback left
// by an earlier tracked sync is discarded uncalled.
bool save_data_manager::start_sync(int in_state, bool in_force, std::string in_occasion) {
  state_version_load_ = in_state;
  save_force_ = in_force;
  sync_done_ = nullptr;
  auto& net = network::http_connect::getInstance();
  // Comparing the accepted id before and after shows whether the call really queued a new request;
  // with an unchanged id there is no step to watch and no drop hook is set.
  const std::uint64_t before = net.last_accepted_id();
  if (!network::Session::getInstance().platform_version_get_req()) {
    // The version request still running answers with this sync's values: its upload
    // carries this occasion too.
    if (version_step_.request != 0) util::util_save::add_occasion(version_step_.occasions, std::move(in_occasion));
    return false;
  }
  version_step_ = {};
  if (const std::uint64_t request = net.last_accepted_id(); request != before) {
    version_step_.request = request;
    util::util_save::add_occasion(version_step_.occasions, std::move(in_occasion));
    net.set_on_drop(request, [request] { save_data_manager::getInstance().on_version_dropped(request); });
  }
  return true;
}

void save_data_manager::on_version_dropped(std::uint64_t in_request) {
  // The step may belong to a newer request by now: a drop of request 7 while 8 is awaited must not
  // end the wait for 8.
  if (version_step_.request != in_request) return;
  auto step = std::exchange(version_step_, {});
  if (!step.warned)
    util::util_save::warn_failed(
        step.occasions, util::util_save::dropped_why(network::PacketIDManager::PACKET_PLATFORM_VERSION_GET_REQ));
}

void save_data_manager::on_version_missing(const std::vector<std::string>& in_answer) {
  auto step = std::exchange(version_step_, {});
  if (step.request == 0 || step.warned) return;
  util::util_save::warn_failed(step.occasions, std::string(network::PacketIDManager::PACKET_PLATFORM_VERSION_GET_REQ) +
                                                   " answered no save version (" +
                                                   util::util_save::answer_text(in_answer) +
                                                   "), so nothing was uploaded");
}

void save_data_manager::on_version_unreadable() {
  auto step = std::exchange(version_step_, {});
  const std::string why = std::string(network::PacketIDManager::PACKET_PLATFORM_VERSION_GET_REQ) +
                          " answered a save version that does not read (" + network::util::util_parse::quoted_answer() +
                          "), so nothing was uploaded";
  // Unlike a missing version, this is traced even when no request is tracked or the step has
  // already been warned about.
  if (step.request != 0 && !step.warned) {
    util::util_save::warn_failed(step.occasions, why);
  } else {
    platform::trace_warning("save_data", why);
  }
}

std::optional<int32_t> save_data_manager::awaited_copy_version(const std::string& in_uid) {
  return util::util_load_from_cloud::awaited_version(in_uid);
}

bool save_data_manager::is_copy_awaited() {
  return awaited_copy_version(user::user_data::getInstance().uid()).has_value();
}

// The occasion decides which wait has run out. If the running version request carries it, the
// failure is reported for all occasions of that request; otherwise the wait is handed to the save
// utility.
void save_data_manager::stop_waiting(const std::string& in_occasion, double in_ms) {
  auto& step = version_step_;
  bool named = false;
  for (const auto& o : step.occasions) named = named || o == in_occasion;
  if (step.request != 0 && named) {
    if (step.warned) return;
    // The step stays in place, so an answer that still comes can be checked and its upload can
    // carry the occasions. The mark keeps a later drop or missing version from warning a second
    // time.
    step.warned = true;
    util::util_save::warn_failed(step.occasions,
                                 std::string(network::PacketIDManager::PACKET_PLATFORM_VERSION_GET_REQ) +
                                     " had no answer within " + std::to_string(static_cast<int>(in_ms / 1000)) +
                                     " s, so nothing was uploaded");
    return;
  }
  util_save_->stop_waiting(in_occasion, in_ms);
}

bool save_data_manager::sync_tracked(bool in_force, std::function<void(bool)> in_done, const std::string& in_occasion) {
  // The callback is stored only after start_sync, because that empties sync_done_. On false it is
  // neither kept nor called.
  if (!start_sync(STATE_NONE, in_force, in_occasion)) return false;
  // The version answer never comes back within this call (it is a server reply).
  sync_done_ = std::move(in_done);
  return true;
}

bool save_data_manager::check_version(int32_t in_server_version) {
  // The version is in: the upload that may follow carries the sync's occasions.
  sync_occasions_ = std::exchange(version_step_, {}).occasions;
  // Taken out before the stage utilities run, so a sync started from within them can set its own
  // callback. A moved-from std::function has unspecified content, hence the explicit null after
  // it.
  auto done = std::move(sync_done_);
  sync_done_ = nullptr;
  if (services::stages().current_stage_id() == common_lib::stage::stage_enum::ID_LOGIN)
    return util_login_stage_->check_version(in_server_version);
  // The server's none for the account its lookup named at a version at this sign-in is no
  // answer: uploaded on its strength, the records could go over a newer copy of another
  // device's that the answer hides.
  const auto looked_up = user::user_data::getInstance().platform_uid_lookup_version();
  // A lookup at version 12 with an answer of -1 stops here. Without a lookup, or with a negative
  // one, the same -1 goes on to the normal stage.
  if (in_server_version < 0 && looked_up && *looked_up >= 0) {
    // One warning a run, for the first save it refuses.
    if (!std::exchange(did_warn_contradiction_, true))
      util::util_save::warn_failed(sync_occasions_,
                                   std::string(network::PacketIDManager::PACKET_PLATFORM_VERSION_GET_REQ) +
                                       " answered no save version (" + network::util::util_parse::quoted_answer() +
                                       ") after the sign-in's lookup named the account at version " +
                                       std::to_string(*looked_up) + ", so nothing was uploaded");
    return false;
  }
  return util_normal_stage_->check_version(in_server_version, save_force_, std::move(done));
}

bool save_data_manager::save_data_in_login() {
  state_version_load_ = STATE_SAVE_DATA_IN_LOGIN;
  if (util_save_->save(true, sync_occasions_)) return true;
  // With the save refused, the state is taken back first, so listeners of the completion event no
  // longer see a login save in progress.
  state_version_load_ = STATE_NONE;
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE);
  return false;
}

// Goes straight to the save utility, without the version request that sync() starts.
bool save_data_manager::save_data_to_server(bool in_force, asked_from in_where) {
  return util_save_->save(in_force, {own_occasion(in_where)});
}
bool save_data_manager::do_after_save(const std::vector<std::string>* in_answer) {
  return util_save_->do_after_save(in_answer);
}

bool save_data_manager::load_data_from_cloud(const std::string& in_document, bool in_force) {
  return util_load_from_cloud_->load(in_document, in_force);
}

bool save_data_manager::load_account_copy(std::string_view in_request, const std::string& in_document) {
  return util_load_from_cloud_->load_account_copy(in_request, in_document);
}

void save_data_manager::warn_copy_not_applied(std::string_view in_request, std::string_view in_what) {
  util::util_load_from_cloud::warn_not_applied(in_request, in_what);
}

void save_data_manager::warn_copy_not_applied(std::string_view in_request, std::string_view in_what,
                                              std::string_view in_answer) {
  util::util_load_from_cloud::warn_not_applied(in_request, in_what, in_answer);
}

void save_data_manager::copy_not_kept(std::string_view in_request) {
  util::util_load_from_cloud::no_copy_kept(in_request);
}

bool save_data_manager::login_upload(int32_t in_version) { return util_login_stage_->save_to_cloud(in_version); }

bool save_data_manager::upload_issued_account(asked_from in_where) {
  auto& user = user::user_data::getInstance();
  // Goes on only when the login stage ran for a local account and the user now has both an online
  // uid and a platform user id.
  if (!util_login_stage_->ran_for_local_account() || !user.is_online_uid() || user.platform_user_id().empty())
    return false;
  // The login's own upload, still being built or already sent as this account, carries the
  // records there.
  if (util_save_->uploading_as(user.uid())) return false;
  return util_save_->save(true, {own_occasion(in_where)});
}

// An empty callback is refused before anything is loaded. Unreadable groups are announced before
// the callback runs, so the caller goes on only after the listeners have been told. Capturing this
// is sound because the manager lives for the process.
bool save_data_manager::load_data_from_local(std::function<void()> in_callback) {
  if (!in_callback) return false;
  return util_load_from_local_->load([this, cb = std::move(in_callback)] {
    tell_unreadable();
    cb();
  });
}

void save_data_manager::tell_unreadable() {
  auto keys = info::save_obj_info_manager::getInstance().unreadable_keys();
  if (keys.empty() || did_tell_unreadable_) return;
  // Set before the dispatch, so a load started by a listener does not announce again. A load
  // without unreadable groups leaves it unset, so a later one can still tell; clear() resets it.
  did_tell_unreadable_ = true;
  game::game_manager::getInstance().dispatch_event(EVENT_SAVE_DATA_UNREADABLE, std::move(keys));
}

bool save_data_manager::reset_enemy_info() { return util_pvp_->reset_enemy_info(); }
bool save_data_manager::set_enemy_info(const nlohmann::json& in_document) {
  return util_pvp_->set_enemy_info(in_document);
}

void save_data_manager::install_boot_loader() {
  // The boot reaches the local load through the service registry, so this must run before that
  // service is asked for.
  services::registry::install<services::save_load_service>(std::make_shared<local_save_load>());
}

}  // namespace vesk::logic::save_data
