#pragma once
// Reward boxes held by the player. Provided by the reward box feature's installer.
// The null stand-in answers as if the provider had nothing to do: no box, no free slot.
#include <cstdint>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class reward_box_service {
 public:
  virtual ~reward_box_service() = default;

  // The advert's wait reduction of one box.
  virtual bool cooltime_reduce_after_ad(int32_t in_box_index) = 0;
  // True when some box can be opened now.
  virtual bool has_enable_receive_reward() = 0;
  // True when the box inventory is full.
  virtual bool is_full() = 0;
  // Free box slots.
  virtual int32_t remain_count() = 0;
  // Boxes of a grade; false when none fits.
  virtual bool add(int32_t in_grade, int32_t in_count, bool in_is_offline_reward) = 0;
  // Boxes held now.
  virtual int32_t count() = 0;
  // reward_box_manager as a sender of its events ("event_refresh", "cooltime_refresh");
  // the null stand-in's sender stays silent.
  virtual platform::event_dispatcher& events() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_reward_box_service : public reward_box_service {
 public:
  bool cooltime_reduce_after_ad(int32_t) override { return false; }
  bool has_enable_receive_reward() override { return false; }
  bool is_full() override { return false; }
  int32_t remain_count() override { return 0; }
  bool add(int32_t, int32_t, bool) override { return false; }
  int32_t count() override { return 0; }
  platform::event_dispatcher& events() override { return events_; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(reward_box_service, reward_boxes, "contents/reward_box/reward_box_installer.h")

}  // namespace vesk::logic::services
