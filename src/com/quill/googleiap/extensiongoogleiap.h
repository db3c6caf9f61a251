/*
 * Forwards store set-up, product registration and purchases to the extension as named calls whose
 * arguments travel by position. No method returns an outcome: the answer to a purchase comes later
 * as a status, which the base class relays as an event under its code.
 */
#pragma once
// Store purchases through "com.quill.googleiap.extensiongoogleiap"; status "iap_buy".
#include <cstdint>
#include <string>

#include "com/quill/native_wrapper.h"

namespace vesk::com::quill::googleiap {

class extensiongoogleiap : public native_wrapper {
 public:
  static constexpr const char* ID = "com.quill.googleiap.extensiongoogleiap";
  extensiongoogleiap() : native_wrapper(ID) {}
  // Nothing is checked here: an empty product id or payload is sent as it stands.
  void buy(const std::string& in_product_id, int32_t in_request_id, const std::string& in_payload) {
    call("iap_buy", {in_product_id, in_request_id, in_payload});
  }
  void product_add(const std::string& in_product_id) { call("idp_product_add", {in_product_id}); }
  void init(const std::string& in_uid, int32_t in_db_idx, bool in_debug, const std::string& in_verify_url,
            const std::string& in_public_key) {
    call("iap_init", {in_uid, in_db_idx, in_debug, in_verify_url, in_public_key});
  }
};

}  // namespace vesk::com::quill::googleiap
