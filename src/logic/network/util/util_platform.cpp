#include "logic/network/util/util_platform.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "conf.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_parse.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"

namespace vesk::logic::network::util {

namespace {
constexpr const char* EVENT_PLATFORM_LOGIN_COMPLETE = "event_platform_login_complete";
constexpr const char* EVENT_SYNC_COMPLETE = "sync_complete";

void dispatch(const char* in_name) { game::game_manager::getInstance().dispatch_event(in_name); }
}  // namespace

int32_t util_platform::platform_type() { return 1; }

bool util_platform::platform_get_req(int32_t in_type, const std::string& in_id) {
  if (in_id.empty()) return false;
  // The lookup sets the platform uid and spends the reserved version: a reset before its
  // answer leaves both to the next sign-in's own lookup.
  return http_connect::getInstance().send(PacketIDManager::PACKET_PLATFORM_GET_REQ,
                                          form_fields{{"type", std::to_string(in_type)}, {"id", in_id}},
                                          user::user_data::getInstance().for_these_records(
                                              PacketIDManager::PACKET_PLATFORM_GET_REQ,
                                              platform::weak_call(weak_from_this(), &util_platform::on_get_answer)),
                                          true);
}

void util_platform::on_get_answer(const std::vector<std::string>& in_fields) {
  if (in_fields.size() < 5) return;
  const std::string& server_uid = in_fields[1];
  // A uid or a version that does not read is no word of the server on the link: taken, it
  // would become the player's uid and go out in every later request. Such an answer changes
  // nothing, the reserve included.
  const bool uid_reads = util_parse::is_id(server_uid);
  const auto server_version = util_parse::strict_int32(in_fields[2]);
  if (!uid_reads || !server_version) {
    util_parse::warn_unreadable(PacketIDManager::PACKET_PLATFORM_GET_REQ, uid_reads ? "version" : "uid");
    // The answer is in: the platform step ends now, as after a lookup that gave nothing,
    // rather than waiting out its limit for an answer that came.
    dispatch(EVENT_PLATFORM_LOGIN_COMPLETE);
    return;
  }
  const int32_t type = util_parse::to_int(in_fields[3]);
  const std::string& id = in_fields[4];
  auto& user = user::user_data::getInstance();
  if (user.uid().empty()) user.make_random_uid();
  const std::string local_uid = user.uid();
  int32_t local_version = user.save_version();
  const int32_t reserved = user.save_version_reserved_after_reset();
  user.set_save_version_reserved_after_reset(0);
  if (reserved > 0 && server_uid == "-1") {
    user.set_save_version(reserved);
    local_version = reserved;
  }
  if (conf::is_debug())
    platform::trace("session", "onPlatformGetAns. platform_type : " + std::to_string(type) + ", platform id : " + id +
                                   ", server uid : " + server_uid + ", client uid : " + local_uid +
                                   ", server version : " + in_fields[2] +
                                   ", client version : " + std::to_string(local_version));
  if (server_uid == "-1") {
    user.set_platform_user_uid(local_uid);
    // The login rule that follows compares the server's answer with the device's own version:
    // a new player's 0 stays 0 there, so its login is the first user's.
    (void)send_link(type, id, local_uid, local_version, false);
    dispatch(EVENT_PLATFORM_LOGIN_COMPLETE);
    return;
  }
  user.set_platform_user_uid_looked_up(server_uid, *server_version);
  if (!platform_version_add_req(server_uid)) dispatch(EVENT_PLATFORM_LOGIN_COMPLETE);
}

bool util_platform::platform_add_req(int32_t in_type, const std::string& in_id, const std::string& in_uid,
                                     int32_t in_version) {
  return send_link(in_type, in_id, in_uid, in_version, true);
}

bool util_platform::send_link(int32_t in_type, const std::string& in_id, const std::string& in_uid, int32_t in_version,
                              bool in_raise_device) {
  if (in_type < 0 || in_uid.empty() || in_id.empty() || in_version < 0) return false;
  auto& user = user::user_data::getInstance();
  const int32_t told = std::max(in_version, 1);
  // A copy of this account that the device has not read yet keeps its version on the server:
  // the link does not take it back to the device's own.
  const int32_t sent = std::max(told, save_data::save_data_manager::awaited_copy_version(in_uid).value_or(0));
  const bool accepted = http_connect::getInstance().send(
      PacketIDManager::PACKET_PLATFORM_ADD_REQ,
      form_fields{{"type", std::to_string(in_type)}, {"id", in_id}, {"uid", in_uid}, {"version", std::to_string(sent)}},
      user.for_these_records(PacketIDManager::PACKET_PLATFORM_ADD_REQ,
                             platform::weak_call(weak_from_this(), &util_platform::on_add_answer)),
      true);
  if (!accepted) return false;
  note_server_version(sent);
  // After the enter-game link the device's own version is never below the one the link has
  // just told the server: a server that keeps the link's version would otherwise meet the
  // next sync with a newer version than the device's and take it for another device. The
  // lookup's link leaves it to the login rule that follows, which sets it.
  if (in_raise_device && in_uid == user.uid() && user.save_version() < told) user.set_save_version(told);
  return true;
}

void util_platform::on_add_answer(const std::vector<std::string>& in_fields) {
  if (in_fields.size() < 2) return;
  const std::string& uid = in_fields[1];
  // A server uid is never replaced by a local one, nor by an empty or null answer, nor by
  // one of the protocol's answer codes, which would give every player the same uid.
  if (uid.empty() || uid == "null" || uid[0] == 't' || uid == "0" || uid == "-1" || uid == "1") return;
  if (!util_parse::is_id(uid)) {
    util_parse::warn_unreadable(PacketIDManager::PACKET_PLATFORM_ADD_REQ, "uid");
    return;
  }
  user::user_data::getInstance().set_issued_uid(uid);
}

bool util_platform::platform_version_set_req(int32_t in_type, const std::string& in_id, int32_t in_version) {
  if (in_type < 0 || in_id.empty() || in_version < 0) return false;
  const int32_t told = std::max(in_version, 1);
  const bool accepted = http_connect::getInstance().send(
      PacketIDManager::PACKET_PLATFORM_VERSION_SET_REQ,
      form_fields{{"type", std::to_string(in_type)}, {"id", in_id}, {"version", std::to_string(told)}},
      [](const std::vector<std::string>& in_fields) {
        // Any answer counts; one that is not the server's "1" is said, since the server may
        // then still hold another version than the one the device uploads with.
        if (in_fields.size() < 2 || in_fields[1] != "1")
          platform::trace_warning("session", std::string(PacketIDManager::PACKET_PLATFORM_VERSION_SET_REQ) +
                                                 " answered no success (" + util_parse::quoted_answer() +
                                                 "): the server may keep another save version");
        dispatch(EVENT_PLATFORM_LOGIN_COMPLETE);
      },
      true);
  if (accepted) note_server_version(told);
  return accepted;
}

bool util_platform::platform_version_get_req() {
  if (version_running_) return false;
  if (conf::is_server_log_enable()) log::log_connect_manager::getInstance().log_add("platform_version_get_req");
  const std::string& id = user::user_data::getInstance().platform_user_id();
  if (id.empty()) return false;
  // The answer runs the login rule or the in-game rule on the records of the sync that
  // asked; after a reset of them it only ends the request, and the next sign-in's own sync
  // compares the new records.
  auto rule = user::user_data::getInstance().for_these_records(
      PacketIDManager::PACKET_PLATFORM_VERSION_GET_REQ,
      [](const std::vector<std::string>& in_fields) { apply_version_answer(in_fields); });
  const bool sent = http_connect::getInstance().send(
      PacketIDManager::PACKET_PLATFORM_VERSION_GET_REQ,
      form_fields{{"type", std::to_string(platform_type())}, {"id", id}},
      [weak = weak_from_this(), rule = std::move(rule)](const std::vector<std::string>& in_fields) mutable {
        const auto self = weak.lock();
        if (!self) return;
        self->version_running_ = false;
        (void)rule(in_fields);
      },
      true);
  if (sent) version_running_ = true;
  return sent;
}

void util_platform::apply_version_answer(const std::vector<std::string>& in_fields) {
  if (in_fields.size() < 2) {
    save_data::save_data_manager::getInstance().on_version_missing(in_fields);
    dispatch(EVENT_SYNC_COMPLETE);
    return;
  }
  // A version that is not a whole number that fits (garbage, bare bars, a number too
  // large) is no answer: read as 0 or clamped, it would upload over a newer copy or keep a
  // version no server holds.
  const auto version = util_parse::save_version(in_fields[1]);
  if (!version) {
    save_data::save_data_manager::getInstance().on_version_unreadable();
    dispatch(EVENT_SYNC_COMPLETE);
    return;
  }
  if (*version >= 0) Session::getInstance().platform().note_server_version(*version);
  if (!save_data::save_data_manager::getInstance().check_version(*version)) dispatch(EVENT_SYNC_COMPLETE);
}

bool util_platform::platform_version_add_req(const std::string& in_uid) {
  if (in_uid.empty()) return false;
  return http_connect::getInstance().send(
      PacketIDManager::PACKET_PLATFORM_VERSION_ADD_REQ, form_fields{{"uid", in_uid}},
      [](const std::vector<std::string>&) { dispatch(EVENT_PLATFORM_LOGIN_COMPLETE); }, true);
}

bool util_platform::platform_remove_req(int32_t in_type, const std::string& in_id) {
  if (in_type < 0 || in_id.empty()) return false;
  auto& user = user::user_data::getInstance();
  user.set_save_version_reserved_after_reset(user.save_version() + 10);
  return http_connect::getInstance().send(
      PacketIDManager::PACKET_PLATFORM_REMOVE_REQ, form_fields{{"type", std::to_string(in_type)}, {"id", in_id}},
      [](const std::vector<std::string>&) {
        // The link the platform uid named is gone: until the next lookup no sync may take it
        // for the player's uid, which would upload the reset records over that account or
        // download it back.
        user::user_data::getInstance().set_platform_user_uid("");
        game::boot_loader::getInstance().reset_saved_data(true, true);
      },
      true);
}

}  // namespace vesk::logic::network::util
