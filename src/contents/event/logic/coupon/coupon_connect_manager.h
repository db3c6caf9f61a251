#pragma once
// The two coupon requests: the type of a code ("coupon_type_get_req") and its redemption
// ("coupon_use_req"). Every outcome that ends the redemption sends "coupon_refresh" on
// the game hub, which unlocks the coupon popup; a request that is dropped unanswered or
// a reply that cannot be read also unlocks it and shows the connect message, so that the
// popup never stays locked. Results show in the common popup titled COUPON_RESULT.
#include <cstdint>
#include <string>
#include <vector>

namespace vesk::contents::event::logic::coupon {

class coupon_connect_manager {
 public:
  static coupon_connect_manager& getInstance();

  // False for an empty code, one longer than 64 characters, or a refused request.
  bool get_type_for_use(const std::string& in_code);
  bool use(const std::string& in_coupon_id);

  // The replies (public for the tests of the reply rules).
  void on_type(const std::vector<std::string>& in_answer);
  void on_use(const std::vector<std::string>& in_answer);
  // The redemption ended without an answer: unlock and show the connect message.
  static void on_failure();

 private:
  coupon_connect_manager() = default;
};

}  // namespace vesk::contents::event::logic::coupon
