#pragma once
// Where the game asks for a rewarded video advert and where each advert type's reward
// is granted (with its cooldown, the daily advert mission and a forced save upload).
// Desktop builds grant at once without an advert. Process-wide, lives for the run.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::ad {

class ad_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_COMPLETE = "complete";
  static constexpr const char* EVENT_REFRESH_COOLTIME = "refresh_cooltime";
  static constexpr int32_t DAILY_MISSION_AD = 6;
  // The offer wall's asker as the log names it: the first row of the shop's free page.
  static constexpr const char* OFFER_WALL_ASKER = "the shop's free offer wall row";

  static ad_manager& getInstance();

  // Refused (false) without a game server session, with the refused request's trace and a
  // warning naming the screen that asked; the advert asked for is kept, so that a failure
  // reported later names it too.
  bool dispatch_show_ad(uint32_t in_ad_type, int32_t in_additional_index = -1);
  bool show_ad_complete(int64_t in_ad_type, int32_t in_additional_index);
  // The advert asked for last could not be shown: one warning naming its asker and in_why,
  // whether or not the failure message is shown again.
  bool show_ad_fail(std::string_view in_why = "the advert network reported a failure");
  // An advert asked for that ended without a reward and without the failure message (the
  // network gone, no answer before the game came back): its warning only.
  void warn_failed(std::string_view in_why) const;
  bool star_stone_free_show(int32_t in_type);
  // The screen that asks for an advert of a type, as the log names it.
  static std::string asker(uint32_t in_ad_type, int32_t in_additional_index);
  // An advert refused before it was asked of the device, the game server not usable: its warning.
  static void warn_refused_offline(std::string_view in_asker);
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
  // Whether a rewarded video asked for now would be shown or count as watched: the device
  // shows videos, or a row that is not a mobile one, signed in to the game server, counts it
  // at once (dispatch_show_ad). Otherwise the request is refused or fails.
  bool is_reward_video_answered() const;

  void clear();

 private:
  ad_manager() = default;
  // "complete" with the record {type, sub_type}.
  void dispatch_complete(uint32_t in_type, int32_t in_sub_type);

  bool is_enable_show_ad_ = true;
  bool is_enable_reward_ad_ = true;
  // The advert asked for last (-1: none since the start), which a failure's warning names.
  int64_t asked_type_ = -1;
  int32_t asked_index_ = -1;
};

}  // namespace vesk::logic::ad
