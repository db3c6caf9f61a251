#pragma once
// The shop's requests to the game server: the purchased-goods list at login, the
// purchases the server still holds for the player and the refunded ones, the desktop
// purchase road of debug and test rows, and the 30-day period goods. Every request goes
// ciphered through the request queue. Process-wide; reset() with the saved data.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vesk::contents::shop::logic {

class shop_connect_manager {
 public:
  static shop_connect_manager& getInstance();

  // The desktop road: false in mobile builds or when nothing was sent. Only the product
  // asked for here is completed by the answer.
  bool purchase_provide_req(const std::string& in_product_id, const std::string& in_payload,
                            const std::string& in_signature);
  // Once per run (until reset) and only after a server login; counts one more answer of
  // the login's basic-info batch.
  bool purchase_goods_get();
  bool purchase_goods_reserved_get();
  // Asks for the held purchases and settles the ledger with them, then runs in_then with
  // whether the answer was a list (and so settled the ledger). A request dropped
  // unanswered (a reply cut in transit, a timeout) runs in_on_drop instead.
  // A purchase is started from in_then, so that nothing is charged before the answer.
  bool purchase_goods_reserved_get_then(std::function<void(bool)> in_then, std::function<void()> in_on_drop);
  bool purchase_goods_sub_reserved_get();
  // Asks the server to drop the held copy of a purchase granted here for in_account (empty:
  // the records' uid); the local ledger entry in_seq goes once the server has answered.
  // False for an empty id.
  bool purchase_goods_reserved_remove(const std::string& in_product_id, uint64_t in_seq,
                                      const std::string& in_account = {});
  bool goods_period_add();
  bool goods_period_refresh();
  // The next login asks for the purchased-goods list again.
  void reset();

  // Answer handlers (the request callbacks; public for the tests of the answer rules).
  void on_purchase_provide(const std::vector<std::string>& in_answer);
  void on_purchase_goods_get(const std::vector<std::string>& in_answer);
  // False for an answer that is no list (nothing settled, nothing granted); a list settles
  // the ledger entries of in_account, the account whose uid it was asked with, whatever ids
  // it names.
  bool on_purchase_goods_reserved_get(const std::vector<std::string>& in_answer, const std::string& in_account);
  void on_purchase_goods_sub_reserved_get(const std::vector<std::string>& in_answer, const std::string& in_account);
  void on_goods_period_add(const std::vector<std::string>& in_answer);
  void on_goods_period_refresh(const std::vector<std::string>& in_answer);

  bool did_request_purchase_goods() const { return did_request_purchase_goods_; }
  const std::string& providing_product_id() const { return providing_product_id_; }
  void clear();

 private:
  shop_connect_manager() = default;

  bool did_request_purchase_goods_ = false;
  std::string providing_product_id_;
};

}  // namespace vesk::contents::shop::logic
