#pragma once
// Loads a downloaded save document into the groups, all or nothing: every group's
// current info object is kept first, and when any group fails on its part, every group
// gets its own object back and the account id, save version and recent-offline mark
// stay as they were, so the device never holds a mix of both copies. Owned by
// save_data_manager.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::logic::save_data::util {

class util_load_from_cloud {
 public:
  // A save document's text, loaded: a JSON object holding at least one group's records.
  // Empty text, text that does not parse, a bare value and an object with no group's records
  // load nothing and answer false.
  bool load(const std::string& in_text, bool in_force);
  // The account's own copy, answered to in_request: loaded as load() does, unforced; only a
  // document holding the user record is an account's copy. When it reads (applied, or kept
  // out by the acceptance test), the copy the login rule chose is no longer awaited and its
  // version becomes the device's. When it does not, the device stays as it was, the copy
  // stays awaited, and one warning names in_request. A broken document (an object's text that
  // does not parse, or records that do not load) counts toward the wait's end: when the very
  // same document (its length and digest) did not read at an earlier start's sign-in either,
  // the copy is broken on the server and the wait ends: the device's records are uploaded
  // over it under its version (a login upload), with one warning. Anything else that is no
  // save document (a bare value, an object without the user record) counts nothing.
  bool load_account_copy(std::string_view in_request, const std::string& in_text);
  // The download and its fallback answered, as a server does, that the account keeps no
  // document: the device takes the awaited version and uploads on.
  static void no_copy_kept(std::string_view in_request);

  // The login rule chose the server's copy of in_uid at in_version: until a download of
  // it reads, nothing is uploaded over it, in this run and later ones (the mark is
  // stored), and the device keeps its own version. The mark counts the sign-ins at which
  // the same copy was answered and did not read.
  static void await_copy(const std::string& in_uid, int32_t in_version);
  // The version of in_uid's awaited copy; nullopt when none is awaited for that uid.
  static std::optional<int32_t> awaited_version(const std::string& in_uid);
  // The one warning of a download of in_request that did not apply (in_what: what it
  // answered; in_answer: the answer quoted, by default the one being handled).
  static void warn_not_applied(std::string_view in_request, std::string_view in_what);
  static void warn_not_applied(std::string_view in_request, std::string_view in_what, std::string_view in_answer);
  // The acceptance test of an unforced download (newer tower stage, more pets or a
  // newer or missing last save time).
  static bool is_accept(const nlohmann::json& in_document);
  // The device's account is in_uid now (none: its records were reset): a mark of another
  // account's copy goes with that account, so that a later sign-in to it starts afresh
  // rather than carrying a count of the sign-ins at which the copy did not read.
  static void account_changed(const std::string& in_uid);

 private:
  // unreadable: an object's text that does not parse; not_a_document: no save document at
  // all; failed: records that do not load.
  enum class outcome { unreadable, not_a_document, failed, refused, applied };
  outcome apply(const std::string& in_text, bool in_force, bool in_account_copy);

  // A download of the awaited copy has not read in this run already (this object lives for
  // the run): the mark counts it once.
  bool failed_read_counted_ = false;

  struct awaited {
    int32_t version = 0;
    int failed_reads = 0;
    // The broken document that did not read: its length and digest.
    std::size_t length = 0;
    std::string digest;
  };
  static std::optional<awaited> awaited_mark(const std::string& in_uid);
  static void store_mark(const std::string& in_uid, const awaited& in_mark);
  // The awaited copy's version becomes the device's, and the mark goes.
  static void take_awaited_version();
};

}  // namespace vesk::logic::save_data::util
