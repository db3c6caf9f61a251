#pragma once
// Registration of a local account with the server, which answers the server uid that
// replaces the local one. Owned by Session.
#include <string>
#include <vector>

namespace vesk::logic::network::util {

class util_account {
 public:
  bool account_register_req();

 private:
  void on_answer(const std::vector<std::string>& in_fields);
};

}  // namespace vesk::logic::network::util
