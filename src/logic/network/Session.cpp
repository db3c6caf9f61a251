#include "logic/network/Session.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/network_checker.h"
#include "logic/network/util/util_account.h"
#include "logic/network/util/util_ip.h"
#include "logic/network/util/util_login.h"
#include "logic/network/util/util_maintenance.h"
#include "logic/network/util/util_parse.h"
#include "logic/network/util/util_platform.h"
#include "logic/network/util/util_server.h"
#include "logic/network/util/util_update.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::network {

Session& Session::getInstance() {
  static Session instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

Session::Session() { make_helpers(); }
Session::~Session() = default;

void Session::make_helpers() {
  network_checker_ = std::make_unique<util::network_checker>();
  util_platform_ = std::make_shared<util::util_platform>();
  util_account_ = std::make_shared<util::util_account>();
  util_login_ = std::make_shared<util::util_login>();
  util_maintenance_ = std::make_shared<util::util_maintenance>();
  util_ip_ = std::make_shared<util::util_ip>();
  util_update_ = std::make_shared<util::util_update>();
  util_server_ = std::make_unique<util::util_server>();
}

void Session::clear() {
  if (network_checker_) network_checker_->clear();
  remove_event_listeners();
  did_login_ = false;
  db_idx_ = -1;
  offline_cause_.clear();
  make_helpers();
}

// --- network and status ---

bool Session::network_check_start() { return network_checker_->start(); }
bool Session::is_network_available() const { return network_checker_->is_available(); }

void Session::dispatch_server_status(bool in_available) {
  game::game_manager::getInstance().dispatch(game::game_enum::SERVER_STATUS_RESULT, in_available);
}

void Session::dispatch_event(const std::string& in_name) {
  platform::event_dispatcher::dispatch_event_with(in_name, std::any{});
}

// --- login and account ---

bool Session::initialize() {
  did_login_ = false;
  connect();
  return true;
}

bool Session::connect() {
  if (!conf::use_server()) return false;
  return util_login_->login_req();
}

bool Session::account_register_req() { return util_account_->account_register_req(); }
bool Session::send_server_ip_get_req() { return util_ip_->send_server_ip_get_req(); }

// --- versions ---

bool Session::check_version() const {
  if (!conf::is_mobile()) return true;
  const std::string saved = game::save_data::getInstance().str_game_version();
  if (saved.empty()) return true;
  const auto s = http_connect::split(saved, '.');
  if (s.size() != 3) return true;
  const auto c = http_connect::split(conf::CURRENT_VERSION, '.');
  for (int i = 0; i < 3; ++i) {
    const auto sv = util::util_parse::strict_int(s[i]);
    const auto cv = util::util_parse::strict_int(c[i]);
    // A part that is not a number never decides.
    if (!sv || !cv) continue;
    if (*cv > *sv) return true;
    if (*cv < *sv) return false;
  }
  return true;
}

bool Session::send_current_version_req() { return util_update_->send_current_version_req(); }
bool Session::need_major_update() const { return util_update_->need_major_update(); }
bool Session::need_minor_update() const { return util_update_->need_minor_update(); }
void Session::reset_need_minor_update() { util_update_->reset_need_minor_update(); }
bool Session::send_maintenance_req() { return util_maintenance_->send_maintenance_req(); }
bool Session::is_maintenance_state() const { return util_maintenance_->is_maintenance_state(); }

// --- offline play ---

bool Session::set_network_disable(bool in_add_login_count, const std::string& in_reason, const std::string& in_cause) {
  // Kept before the switch, which drops the queued requests: their drop handlers read it.
  offline_cause_ = in_cause;
  return util_server_->set_network_disable(in_add_login_count, in_reason, in_cause);
}
bool Session::connect_again(const std::string& in_reason) { return util_server_->connect_again(in_reason); }
bool Session::re_login() { return util_server_->re_login(); }
bool Session::is_disable_force() const { return util_server_->is_disable_force(); }
const std::string& Session::offline_reason() const { return util_server_->offline_reason(); }

// --- platform link ---

bool Session::platform_get_req(int32_t in_type, const std::string& in_id) {
  return util_platform_->platform_get_req(in_type, in_id);
}
bool Session::platform_version_set_req(int32_t in_type, const std::string& in_id, int32_t in_version) {
  return util_platform_->platform_version_set_req(in_type, in_id, in_version);
}
bool Session::platform_version_get_req() { return util_platform_->platform_version_get_req(); }
bool Session::platform_add_req(int32_t in_type, const std::string& in_id, const std::string& in_uid,
                               int32_t in_version) {
  return util_platform_->platform_add_req(in_type, in_id, in_uid, in_version);
}
namespace {
// The completion of one unlink request. The transport drops a request it gives up on
// without calling its answer function; that function is then destroyed, and with it the
// last owner of this record, whose destructor reports the drop on a later loop pass
// (never from inside the transport's own bookkeeping).
struct remove_completion {
  Session::remove_done_fn on_done;
  bool settled = false;

  void settle(bool in_answered) {
    if (settled) return;
    settled = true;
    // The link the platform uid named is gone: until the next lookup no sync may take it for
    // the player's uid, which would upload the reset records over that account or download
    // it back.
    if (in_answered) user::user_data::getInstance().set_platform_user_uid("");
    if (on_done)
      on_done(in_answered);
    else if (in_answered)
      game::boot_loader::getInstance().reset_saved_data(true, true);
  }
  ~remove_completion() {
    if (settled || !on_done) return;
    platform::event_loop::getInstance().set_timeout([fn = std::move(on_done)] { fn(false); }, 0);
  }
};
}  // namespace

bool Session::platform_remove_req(int32_t in_type, const std::string& in_id, remove_done_fn in_on_done) {
  auto done = std::make_shared<remove_completion>();
  done->on_done = std::move(in_on_done);
  bool sent = false;
  if (in_type >= 0 && !in_id.empty()) {
    auto& user = user::user_data::getInstance();
    user.set_save_version_reserved_after_reset(user.save_version() + 10);
    sent = http_connect::getInstance().send(
        PacketIDManager::PACKET_PLATFORM_REMOVE_REQ, form_fields{{"type", std::to_string(in_type)}, {"id", in_id}},
        [done](const std::vector<std::string>&) { done->settle(true); }, true);
  }
  if (!sent) done->settle(false);
  return sent;
}

// --- save upload ---

bool Session::save_data_req(const std::string& in_document) {
  const std::string& uid = user::user_data::getInstance().uid();
  if (in_document.empty() || uid.empty()) return false;
  return http_connect::getInstance().send_using_soft_encrypt2(
      PacketIDManager::PACKET_SAVE_DATA_SAVE_REQ,
      form_fields{{"uid", uid}, {"data", in_document}, {"db_idx", std::to_string(db_idx_)}},
      [](const std::vector<std::string>& in_answer) {
        save_data::save_data_manager::getInstance().do_after_save(&in_answer);
      });
}

// --- popups and gate ---

void Session::show_error_popup(const std::string& in_text, std::function<void()> in_callback) {
  show_popup_kind(common_lib::popup::popup_enums::POPUP_COMMON, in_text.empty() ? "ERROR_RETRY" : "", in_text,
                  std::move(in_callback));
}

bool Session::show_popup_kind(int in_kind, const std::string& in_key, const std::string& in_text,
                              std::function<void()> in_on_confirm) {
  return services::popups().show_popup(in_kind, in_key, in_text, std::move(in_on_confirm));
}

void Session::show_reconnect_popup() {
  show_popup_kind(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM, "NETWORK_CONNECT_CONFIRM", "", [] {
    auto& session = Session::getInstance();
    // Without a network the re-login cannot start: the error message says so, and its
    // button puts the question again (the question's own close and the back key refuse it).
    if (!session.is_network_available()) {
      session.show_popup_kind(common_lib::popup::popup_enums::POPUP_COMMON, "NETWORK_ERROR", "",
                              [] { Session::getInstance().show_reconnect_popup(); });
      return;
    }
    session.re_login();
  });
}

namespace {
constexpr const char* SESSION_TAG = "Session";
}  // namespace

bool Session::is_server_contents_enable(bool in_show_connect_popup, call_site in_where) {
  if (did_login_ && is_network_available() && conf::use_server()) return true;
  if (in_show_connect_popup) {
    // A row with a game server goes without one once a failed request switched the game
    // offline: the log says that rather than that the row has none.
    const std::string& reason = offline_reason();
    const std::string why = !conf::use_server()       ? (reason.empty() ? std::string("no game server in this mode")
                                                                        : "went offline (" + reason + ")")
                            : !is_network_available() ? std::string("offline")
                                                      : std::string("not signed in to the game server");
    platform::trace(SESSION_TAG, std::string(in_where.function) + " refused: " + why);
    services::tutorial().end();
    if (!conf::has_game_server()) {
      // No game server to reconnect to (none given, or a row that uses none): the plain
      // message, as the arena and the boards say it.
      platform::event_loop::getInstance().set_timeout(
          [] {
            Session::getInstance().show_popup_kind(common_lib::popup::popup_enums::POPUP_COMMON, "NETWORK_REQUIRED", "",
                                                   nullptr);
          },
          1);
      return false;
    }
    platform::event_loop::getInstance().set_timeout([] { Session::getInstance().show_reconnect_popup(); }, 1);
  }
  return false;
}

bool Session::sync_manual(const std::string& in_occasion) {
  if (!is_server_contents_enable(true)) return false;
  show_popup_kind(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM, "SAVE_CONFIRM", "", [in_occasion] {
    // The cloud-save popup names the button in the warning of a failed save.
    services::popups().show(common_lib::popup::popup_enums::POPUP_DATA_SAVE, nlohmann::json{{"occasion", in_occasion}});
  });
  return true;
}

void Session::show_duplicate_popup() {
  // Another device plays this account: offline until a re-login, whether or not a
  // popup layer is there to say so.
  set_network_disable(false, "duplicate");
  show_popup_kind(common_lib::popup::popup_enums::POPUP_DUPLICATE, "", "", nullptr);
}

}  // namespace vesk::logic::network
