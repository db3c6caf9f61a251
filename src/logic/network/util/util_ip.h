#pragma once
// The request for the list of game-server addresses (server-information host). Owned
// by Session.
#include <memory>
#include <string>
#include <vector>

namespace vesk::logic::network::util {

class util_ip : public std::enable_shared_from_this<util_ip> {
 public:
  bool send_server_ip_get_req();

 private:
  void on_answer(const std::vector<std::string>& in_fields);
};

}  // namespace vesk::logic::network::util
