#pragma once
// The game-server addresses the server-information host handed out, with the payment
// server taken out of the rotation, and the round robin over them: every read of ip()
// advances it (named sends, probes and the list check each take one turn).
// Process-wide singleton; clear() for tests.
#include <cstdint>
#include <string>
#include <vector>

namespace vesk::logic::network {

class server_info_manager {
 public:
  static server_info_manager& getInstance();

  // Empties the list and the payment address; the round-robin index stays.
  void reset();
  // False when the list already holds the address (or it is empty).
  bool push_ip(const std::string& in_address);
  // One address: it also serves payments. Two or more: the last becomes the payment
  // server and leaves the list. Empty list: false.
  bool set_pay_url();
  // The next address of the round robin; empty text for an empty list.
  std::string ip();
  const std::string& pay_url() const { return pay_url_; }
  const std::vector<std::string>& addresses() const { return list_; }

  void clear();

 private:
  server_info_manager() = default;
  std::vector<std::string> list_;
  std::string pay_url_;
  int32_t index_ = 0;
};

}  // namespace vesk::logic::network
