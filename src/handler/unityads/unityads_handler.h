#pragma once
// Base of the video-advert handler: the advert under way, its answer ("ok", "empty" or
// a failure), and the reward held back while the game was in the background until the
// return to the foreground. Owned by the platform handler.
#include <cstdint>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::handler::unityads {

class unityads_handler {
 public:
  virtual ~unityads_handler() = default;

  virtual void init() {}
  virtual bool add_ane_event() { return false; }
  // The answer status level of the advert extension.
  void onResult(const std::string& in_level);

  virtual bool show(int32_t in_ad_type, int32_t in_additional_index) = 0;
  bool take_reserved_reward();

  bool is_under_way() const { return is_showing_; }
  bool is_reward_reserved() const { return is_reward_reserved_; }
  bool is_empty_fill() const { return is_empty_; }
  int32_t ad_type() const { return ad_type_; }
  int32_t additional_index() const { return additional_index_; }

 protected:
  unityads_handler(std::string in_id, std::string in_zone) : id_(std::move(in_id)), zone_(std::move(in_zone)) {}
  void begin(int32_t in_ad_type, int32_t in_additional_index);
  bool take_reward();

  std::string id_;
  std::string zone_;
  bool did_add_listeners_ = false;
  bool is_reward_reserved_ = false;
  bool is_empty_ = false;
  bool is_showing_ = false;
  // The advert under way failed and its failure was reported; it stays under way until the
  // return to the foreground settles it.
  bool is_failed_ = false;
  int32_t ad_type_ = -1;
  int32_t additional_index_ = -1;
};

}  // namespace vesk::handler::unityads
