#pragma once
// Opens reward boxes: takes a batch out of the inventory, rolls its contents and grants
// them one frame later, then shows the result popup. Batches opened within one frame wait
// in order, each granted and shown. Owned by reward_box_manager.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "logic/util/timeout_obj.h"

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::reward_box::logic {
namespace info {
class reward_box_info;
}
}  // namespace vesk::contents::reward_box::logic

namespace vesk::contents::reward_box::logic::util {

class util_receive {
 public:
  using reward_list = std::vector<std::shared_ptr<::vesk::obj::reward::logic::reward_data>>;
  static constexpr double FRAME_MS = 1000.0 / 60.0;

  bool receive_reward_using_info(const std::shared_ptr<info::reward_box_info>& in_info);
  bool receive_reward_using_grade(int32_t in_grade);
  bool receive_reward_all();

  // Batches waiting for their grant.
  std::size_t pending_count() const { return pending_.size(); }
  void clear();

 private:
  struct batch {
    reward_list rewards;
    std::vector<int32_t> grades;
  };
  bool receive_batch(const std::vector<int32_t>& in_indices, const std::vector<int32_t>& in_grades);
  void grant_pending();
  void grant(const batch& in_batch);

  std::deque<batch> pending_;
  ::vesk::logic::util::timeout_obj timeout_;
  ::vesk::logic::util::timeout_obj upload_timeout_;
  ::vesk::logic::util::timeout_obj refresh_timeout_;
  ::vesk::logic::util::timeout_obj cooltime_timeout_;
};

}  // namespace vesk::contents::reward_box::logic::util
