#pragma once
// A game server's accounts as the account tests need them kept: the one link of the
// sign-in and its save version, written by the link, the version set and the unlink, and a
// save document per uid, written by the upload and read by the download. serve_kept_accounts
// answers those requests (the lookup, the version get and set, the link, the unlink, the
// upload and the download) from the record it makes; a body set in `hostile` for a request's
// name replaces that request's honest answer (the server keeps what it was asked all the
// same).
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vesk::test {

class fake_game_server;

struct kept_accounts {
  std::mutex mutex;
  int version = 0;
  std::string linked;                            // the uid the sign-in is linked to; empty: none
  std::map<std::string, std::string> documents;  // by uid
  std::map<std::string, std::string> hostile;    // by request name
  // The next links received are lost on the way: neither kept nor answered (a bare "h").
  int links_lost = 0;
  // The next uploads received are refused: not kept, answered "h|0".
  int uploads_refused = 0;

  // Only in_request (none when empty) is answered in_body from now on.
  void set_hostile(const std::string& in_request, const std::string& in_body) {
    std::lock_guard lock(mutex);
    hostile.clear();
    if (!in_request.empty()) hostile[in_request] = in_body;
  }
};

struct kept_accounts_options {
  // The version get of a sign-in linked to no account answers "-1" (none kept), rather than
  // the version last set.
  bool no_version_unlinked = false;
  // The registration is answered too (a new uid, "S-100"), so that `hostile` can replace it.
  bool answer_registration = false;
};

// What a server's script prints for the download when its database refuses it, with status
// 200: an error page, not an answer in the servers' form.
std::string download_error_page();

std::shared_ptr<kept_accounts> serve_kept_accounts(fake_game_server& in_server, int in_version,
                                                   const std::string& in_linked, kept_accounts_options in_options = {});

}  // namespace vesk::test
