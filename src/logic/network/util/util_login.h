#pragma once
// The server login (and the first-time login after a "notexist" answer). Owned by Session.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesk::logic::network::util {

class util_login : public std::enable_shared_from_this<util_login> {
 public:
  bool login_req();

 private:
  bool login_first_time_req();
  void on_answer(const std::vector<std::string>& in_fields);
  static int32_t read_db_idx(const std::string& in_field);
};

}  // namespace vesk::logic::network::util
