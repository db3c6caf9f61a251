#pragma once
// General device services of the extension "com.quill.extension": device id,
// vibration, local notifications, web view, push registration info, network status.
#include <any>
#include <cstdint>
#include <string>

#include "com/quill/native_wrapper.h"

namespace vesk::com::quill {

class extension : public native_wrapper {
 public:
  static constexpr const char* ID = "com.quill.extension";
  extension() : native_wrapper(ID) {}

  std::any get_uuid();
  void vibrate(int32_t in_ms = 300);
  void notification(const std::string& in_title, const std::string& in_msg, uint32_t in_sec);
  void noti_cancel();
  void web_show(const std::string& in_url);
  void server_info(const std::string& in_server, const std::string& in_push_server, const std::string& in_platform,
                   const std::string& in_uid, int32_t in_db_idx, bool in_debug, const std::string& in_key,
                   const std::string& in_iv, const std::string& in_pay_server);
  std::any get_hash();
  std::any network_status();
};

}  // namespace vesk::com::quill
