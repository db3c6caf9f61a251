#pragma once
// The built-in event rewards the lobby's notice menu asks about. Provided by the events
// feature (event_manager). The base answers as if the provider had nothing to do.
// TODO: the events feature installs its real service in the registry once it is built.
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class event_service {
 public:
  virtual ~event_service() = default;

  // event_manager.has_event: a built-in event reward not yet taken.
  // TODO: the event rewards; none yet.
  virtual bool has_event() { return false; }
  // event_manager as a sender of its events ("refresh").
  // TODO: the event manager itself; the base's sender stays silent.
  virtual platform::event_dispatcher& events() { return events_; }

  // attendance_connect_manager.refresh: the attendance reward check of each lobby show.
  // TODO: the attendance feature; nothing is asked yet.
  virtual bool attendance_refresh() { return false; }
  // pvp_connect_manager.reward_take: the PvP season reward check of each lobby show.
  // TODO: the PvP connection; nothing is asked yet.
  virtual bool pvp_reward_take() { return false; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::logic::services
