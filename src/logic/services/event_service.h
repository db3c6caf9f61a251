#pragma once
// The PvP season reward check of each lobby show. The events' own seams (promotions,
// the event window, attendance) live in contents/event/api.
// TODO: the PvP connection (pvp_connect_manager.reward_take) installs its real service.
#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class event_service {
 public:
  virtual ~event_service() = default;

  // pvp_connect_manager.reward_take: the PvP season reward check of each lobby show.
  // TODO: the PvP connection; nothing is asked yet.
  virtual bool pvp_reward_take() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_event_service : public event_service {
 public:
  bool pvp_reward_take() override { return false; }
};

VESK_SERVICE_SLOT(event_service, events, "contents/pvp/pvp_installer.h")

}  // namespace vesk::logic::services
