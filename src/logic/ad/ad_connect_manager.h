#pragma once
// Offer-wall star stones earned and not yet granted ("tnkad_get_req"), and on iOS the
// reward-feature switch of the server-information host. Process-wide, no state.
#include <string>
#include <vector>

namespace vesk::logic::ad {

class ad_connect_manager {
 public:
  static ad_connect_manager& getInstance();

  bool tnkad_get();
  bool reward_ad_version_get();
  void on_tnkad_get(const std::vector<std::string>& in_answer);
  void on_reward_ad_version(const std::vector<std::string>& in_answer);

 private:
  ad_connect_manager() = default;
};

}  // namespace vesk::logic::ad
