#pragma once
// Where the game asks for a rewarded video advert and where each advert type's reward
// is granted (with its cooldown, the daily advert mission and a forced save upload).
// Desktop builds grant at once without an advert. Process-wide, lives for the run.
#include <cstdint>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::ad {

class ad_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_COMPLETE = "complete";
  static constexpr const char* EVENT_REFRESH_COOLTIME = "refresh_cooltime";
  static constexpr int32_t DAILY_MISSION_AD = 6;

  static ad_manager& getInstance();

  bool dispatch_show_ad(uint32_t in_ad_type, int32_t in_additional_index = -1);
  bool show_ad_complete(int64_t in_ad_type, int32_t in_additional_index);
  bool show_ad_fail();
  bool star_stone_free_show(int32_t in_type);
  // Payload: the cooldown type (an int32_t), -1 when screens must refresh after a failure.
  bool dispatch_refresh_cooltime(int32_t in_type);

  double gold_reward() const;
  double star_stone_reward() const { return 10; }

  bool is_enable_show_ad() const { return is_enable_show_ad_; }
  void set_is_enable_show_ad(bool in_on) { is_enable_show_ad_ = in_on; }
  // Reads true in test builds whatever was set.
  bool is_enable_reward_ad() const;
  void set_is_enable_reward_ad(bool in_on) { is_enable_reward_ad_ = in_on; }

  // Whether the device can show a rewarded video / the offer wall: a handler serves the
  // advert extension. The desktop has none, so screens that sell adverts say so.
  bool is_reward_video_available() const;
  bool is_offer_wall_available() const;

  void clear();

 private:
  ad_manager() = default;
  // "complete" with the record {type, sub_type}.
  void dispatch_complete(uint32_t in_type, int32_t in_sub_type);

  bool is_enable_show_ad_ = true;
  bool is_enable_reward_ad_ = true;
};

}  // namespace vesk::logic::ad
