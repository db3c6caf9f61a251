#pragma once
// Reward boxes held by the player. Provided by the reward box feature; until then the
// player holds no box and has no free slot.
// The base answers as if the provider had nothing to do.
// TODO: the reward box feature installs its real service in the registry once it is built.
#include <cstdint>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class reward_box_service {
 public:
  virtual ~reward_box_service() = default;

  // The advert's wait reduction of one box.
  virtual bool cooltime_reduce_after_ad(int32_t in_box_index) {
    (void)in_box_index;
    return false;
  }
  // True when some box can be opened now.
  // TODO: the reward box feature's has_enable_receive_reward.
  virtual bool has_enable_receive_reward() { return false; }
  // True when the box inventory is full.
  // TODO: the reward box feature's is_full.
  virtual bool is_full() { return false; }
  // Free box slots.
  virtual int32_t remain_count() { return 0; }
  // Boxes of a grade; false when none fits.
  virtual bool add(int32_t in_grade, int32_t in_count, bool in_is_offline_reward) {
    (void)in_grade;
    (void)in_count;
    (void)in_is_offline_reward;
    return false;
  }
  // Boxes held now.
  // TODO: reward_box_info_manager.count of the reward box feature.
  virtual int32_t count() { return 0; }
  // reward_box_manager as a sender of its events ("event_refresh").
  // TODO: the reward box manager itself; the base's sender stays silent.
  virtual platform::event_dispatcher& events() { return events_; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::logic::services
