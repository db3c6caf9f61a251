#pragma once
// Registration of a local account with the server, which answers the server uid that
// replaces the local one. A refused number is drawn again and asked for after a growing
// pause, a few times at most; then the game plays offline with the local account.
// Owned by Session.
#include <memory>
#include <string>
#include <vector>

#include "logic/util/timeout_obj.h"

namespace vesk::logic::network::util {

class util_account : public std::enable_shared_from_this<util_account> {
 public:
  // Requests sent for one registration, the first included.
  static constexpr int MAX_ATTEMPTS = 4;
  // Pause before the first repeat; each later one waits twice as long.
  static constexpr double FIRST_RETRY_MS = 500;

  bool account_register_req();

 private:
  bool send();
  void on_answer(const std::vector<std::string>& in_fields);

  int attempts_ = 0;
  logic::util::timeout_obj retry_;
};

}  // namespace vesk::logic::network::util
