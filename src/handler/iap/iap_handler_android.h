#pragma once
// Buys the shop's cash goods from the device's store: fetches a payload for the
// purchase from the payment server, hands product, request id and payload to the
// purchase extension and, when the extension reports the purchase done, has the goods
// granted. Each granted purchase is recorded locally until the server has dropped its
// reserved copy, so that a lost acknowledgement never grants it a second time.
// Made once by the platform handler, lives for the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::com::quill::googleiap {
class extensiongoogleiap;
}

namespace vesk::handler {
class ane_handler_abstract;
}

namespace vesk::handler::iap {

class iap_handler_android : public std::enable_shared_from_this<iap_handler_android> {
 public:
  static constexpr const char* EVENT_BUY_CASH_GOODS = "buy_cash_goods";
  // The store's public key of the build (a setting; none on desktop).
  static inline std::string PUBLIC_KEY;
  // The scheme given to a pay server address that names none. Purchases are verified
  // there, so it is https unless the operator configures a plain address.
  static inline std::string PAY_SCHEME = "https";

  explicit iap_handler_android(ane_handler_abstract* in_owner);
  ~iap_handler_android();

  // The pay base with its scheme (see PAY_SCHEME) and the two addresses built on it.
  static std::string secure_url(const std::string& in_address);
  static std::string payload_url();
  static std::string verify_url();

  // Starts the extension once: products, then "iap_init". False when not started.
  bool init_iap();
  // A purchase of a goods type (the shop's "buy_cash_goods", heard on the shop service's
  // sender). Without a store extension it shows the error popup and starts nothing.
  void buy(int32_t in_goods_type);
  void on_payload(const std::vector<std::string>& in_answer);
  void on_iap_buy(const std::string& in_level);

  bool did_init() const { return did_init_; }
  const std::string& reserved_product_id() const { return reserved_product_id_; }

 private:
  std::unique_ptr<com::quill::googleiap::extensiongoogleiap> wrapper_;
  ane_handler_abstract* owner_;
  std::string reserved_product_id_;
  bool did_init_ = false;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::handler::iap
