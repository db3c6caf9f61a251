/*
 * Turns each device service into one named call on the extension's context: the arguments are
 * packed by position into std::any values and handed to native_wrapper::call(). The call names and
 * the argument order are therefore the contract with the extension, and the compiler checks
 * neither. Getters pass the raw std::any on, so callers test it for a value before casting.
 */
#include "com/quill/extension.h"

namespace vesk::com::quill {

std::any extension::get_uuid() { return call("get_uuid"); }
void extension::vibrate(int32_t in_ms) { call("vibration", {in_ms}); }
void extension::notification(const std::string& in_title, const std::string& in_msg, uint32_t in_sec) {
  call("notification", {in_title, in_msg, in_sec});
}
void extension::noti_cancel() { call("noti_cancel"); }
void extension::web_show(const std::string& in_url) { call("web_show", {in_url}); }
void extension::server_info(const std::string& in_server, const std::string& in_push_server,
                            const std::string& in_platform, const std::string& in_uid, int32_t in_db_idx, bool in_debug,
                            const std::string& in_key, const std::string& in_iv, const std::string& in_pay_server) {
  // Strings are copied into the list as std::string, in_db_idx travels as int32_t and in_debug as
  // bool; a receiver's any_cast must name exactly these types.
  call("server_info",
       {in_server, in_push_server, in_platform, in_uid, in_db_idx, in_debug, in_key, in_iv, in_pay_server});
}
std::any extension::get_hash() { return call("get_hash"); }
std::any extension::network_status() { return call("network_status"); }

}  // namespace vesk::com::quill
