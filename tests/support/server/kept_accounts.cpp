/*
 * Installs handlers on a fake_game_server that share one kept_accounts record, so a link, version
 * or document stored by one request shows in the replies to later ones. Each handler locks the
 * record's mutex, because it runs on the server thread while a test may be changing the record.
 * State is updated first and the reply chosen afterwards through answer, so a hostile body changes
 * what the client reads but not what is kept. The links_lost and uploads_refused counters come
 * before both: while one is above zero, its request stores nothing and skips the hostile body.
 */
#include "support/server/kept_accounts.h"

#include <string>
#include <utility>

#include "support/server/fake_game_server.h"

namespace vesk::test {

namespace {

// The honest answer of in_name, or the hostile body set for it.
std::string answer(const kept_accounts& in_kept, const std::string& in_name, std::string in_honest) {
  // Takes no lock itself, so the caller must already hold the record's mutex.
  const auto it = in_kept.hostile.find(in_name);
  return it == in_kept.hostile.end() ? std::move(in_honest) : it->second;
}

}  // namespace

// Unlike a normal reply, this text has no "h" header and no "|" separator.
std::string download_error_page() {
  return "<br />\n<b>Fatal error</b>:  Uncaught mysqli_sql_exception: Too many connections in "
         "/srv/vesk/handler/save_data_get2_req.php:14\nStack trace:\n#0 {main}\n  thrown in "
         "<b>/srv/vesk/handler/save_data_get2_req.php</b> on line <b>14</b><br />\n";
}

std::shared_ptr<kept_accounts> serve_kept_accounts(fake_game_server& in_server, int in_version,
                                                   const std::string& in_linked, kept_accounts_options in_options) {
  // The handlers hold this pointer too, so the record lives on even if the caller drops its copy.
  auto kept = std::make_shared<kept_accounts>();
  kept->version = in_version;
  kept->linked = in_linked;
  in_server.on("platform_get_req", [kept](const fake_request& in_request) {
    std::lock_guard lock(kept->mutex);
    // An empty link is sent as -1: unlinked at version 3, a request with type "a" and id "7" gets
    // "h|-1|3|a|7|".
    return answer(*kept, "platform_get_req",
                  fake_game_server::reply({kept->linked.empty() ? "-1" : kept->linked, std::to_string(kept->version),
                                           in_request.field("type"), in_request.field("id")}));
  });
  in_server.on("platform_version_get_req", [kept, in_options](const fake_request&) {
    std::lock_guard lock(kept->mutex);
    const bool none = in_options.no_version_unlinked && kept->linked.empty();
    return answer(*kept, "platform_version_get_req",
                  fake_game_server::reply({none ? "-1" : std::to_string(kept->version)}));
  });
  // The server keeps the link it was asked for, whatever its answer says.
  in_server.on("platform_add2_req", [kept](const fake_request& in_request) {
    std::lock_guard lock(kept->mutex);
    // A lost link uses up one count and gets a bare "h" without fields; version and link stay as
    // they were.
    if (kept->links_lost > 0) {
      --kept->links_lost;
      return std::string("h");
    }
    // The version must be numeric, since std::stoi throws otherwise; it is read before the link
    // changes, so a throw leaves both untouched.
    kept->version = std::stoi(in_request.field("version"));
    kept->linked = in_request.field("uid");
    return answer(*kept, "platform_add2_req", fake_game_server::reply({in_request.field("uid")}));
  });
  in_server.on("platform_remove_req", [kept](const fake_request&) {
    std::lock_guard lock(kept->mutex);
    // Only the link goes; the version and the stored documents remain.
    kept->linked.clear();
    return answer(*kept, "platform_remove_req", fake_game_server::reply({"1"}));
  });
  in_server.on("platform_version_set_req", [kept](const fake_request& in_request) {
    std::lock_guard lock(kept->mutex);
    kept->version = std::stoi(in_request.field("version"));
    return answer(*kept, "platform_version_set_req", fake_game_server::reply({"1"}));
  });
  // Without this option the packet name falls to whatever else the server has for it: another
  // handler, the fallback or HTTP 404.
  if (in_options.answer_registration)
    in_server.on("account_register_req", [kept](const fake_request&) {
      std::lock_guard lock(kept->mutex);
      return answer(*kept, "account_register_req", fake_game_server::reply({"1", "S-100"}));
    });
  in_server.on("save_data_save4_req", [kept](const fake_request& in_request) {
    std::lock_guard lock(kept->mutex);
    if (kept->uploads_refused > 0) {
      --kept->uploads_refused;
      return fake_game_server::reply({"0"});
    }
    kept->documents[in_request.field("uid")] = in_request.field("data");
    return answer(*kept, "save_data_save4_req", fake_game_server::reply({"1"}));
  });
  in_server.on("save_data_get2_req", [kept](const fake_request& in_request) {
    std::lock_guard lock(kept->mutex);
    // A uid without an upload gets an empty document, sent as "h||", and the lookup adds that
    // empty entry to the record.
    return answer(*kept, "save_data_get2_req", fake_game_server::reply({kept->documents[in_request.field("uid")]}));
  });
  return kept;
}

}  // namespace vesk::test
