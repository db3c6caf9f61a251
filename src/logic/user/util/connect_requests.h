#pragma once
// What the files of user_connect_manager share: the fields and the send of its requests, the
// test of an answer in the servers' own form, and the names of the owed work's items.
#include <string>
#include <vector>

#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"

namespace vesk::logic::user::util::connect {

// The records' uid and the session's database index (0 for a negative one when asked).
network::form_fields uid_db_idx(bool in_zero_for_negative = false);

// Sends in_name as an account request of the records' uid (see http_connect::send).
bool send(const char* in_name, network::form_fields in_fields, network::http_connect::answer_fn in_fn);

// An answer in the servers' own form (their header first): any other body (an error page, an
// empty or cut one) says nothing of what the server did.
bool in_servers_form(const std::vector<std::string>& in_answer);

// The owed work's items: the upload once more, the upload of a restore until stored, and
// each held list (kind, account) to read again.
inline constexpr const char* OWED_UPLOAD = "upload";
inline constexpr const char* OWED_RESTORE_UPLOAD = "restore upload";
std::string owed_list(const std::string& in_kind, const std::string& in_account);
// A feature's own owed request (user_connect_manager::owe_request).
std::string owed_request(const std::string& in_item);

// The place in user_connect_manager that asks a save, named in its warning as the class's own
// (the class's work is split over several files, the warning names the class).
inline constexpr const char* CLASS_FILE = "user_connect_manager.cpp";
constexpr logic::save_data::save_data_manager::asked_from here(const char* in_function = __builtin_FUNCTION()) {
  return {CLASS_FILE, in_function};
}

// The game clock (the server's time where it answered one).
double now_ms();

// An upload's chain is under way: its document being built, or requests still in the queue
// (its version request, the upload itself, or what went before them).
bool upload_under_way();

}  // namespace vesk::logic::user::util::connect
