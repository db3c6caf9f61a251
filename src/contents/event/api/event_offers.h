#pragma once
// What the lobby and the shop need of the events: the sender of the event manager's
// "refresh", whether a community event reward is still to take, the opener of the event
// window and the shop promotions. Provided by the events feature's installer; the null
// stand-in has no event to take and no promotion.
#include <cstdint>
#include <optional>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::event::api {

// A shop promotion of a goods type: its figure (a percentage) and whether it ran out.
struct promotion {
  uint32_t sale_unit = 0;
  double figure = 0;
  bool is_expired = false;
  bool operator==(const promotion&) const = default;
};

class event_offers {
 public:
  virtual ~event_offers() = default;
  // The event manager: it sends REFRESH (event_events.h) after an event reward was taken.
  virtual platform::event_dispatcher& events() = 0;
  // A community event whose reward is not taken yet.
  virtual bool has_event() = 0;
  // Opens the event window on a tab (0 events, 1 notices, 2 attendance, 3 message box;
  // -1 the window's choice).
  virtual bool show_event(int32_t in_tab) = 0;
  // The return to the foreground: grants the reward of the community event whose outside
  // page the player has just left; false when none was pending.
  virtual bool check_event_complete() = 0;
  // During the Christmas event (12.23 to 12.25 of the game clock) its notice once a run:
  // the announcement in the lobby, the rebirth buff notice in battle. False otherwise.
  virtual bool show_season_notice(bool in_is_ingame) = 0;
  // The first promotion of that goods type and kind (0 add, 1 sale); none when there is none.
  virtual std::optional<promotion> get_promotion(uint32_t in_goods_type, uint32_t in_kind) = 0;
};

class null_event_offers : public event_offers {
 public:
  platform::event_dispatcher& events() override { return events_; }
  bool has_event() override { return false; }
  bool show_event(int32_t) override { return false; }
  bool check_event_complete() override { return false; }
  bool show_season_notice(bool) override { return false; }
  std::optional<promotion> get_promotion(uint32_t, uint32_t) override { return std::nullopt; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::contents::event::api

VESK_FEATURE_SLOT(vesk::contents::event::api, event_offers, offers, "contents/event/event_installer.h")
