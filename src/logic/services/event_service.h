#pragma once
// The built-in event rewards the lobby's notice menu asks about. Provided by the events
// feature (event_manager). The null stand-in answers as if the provider had nothing to do.
// TODO: the events feature installs its real service in the registry once it is built.
#include <cstdint>
#include <optional>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class event_service {
 public:
  virtual ~event_service() = default;

  // event_manager.has_event: a built-in event reward not yet taken.
  // TODO: the event rewards; none yet.
  virtual bool has_event() = 0;
  // event_manager as a sender of its events ("refresh").
  // TODO: the event manager itself; the null stand-in's sender stays silent.
  virtual platform::event_dispatcher& events() = 0;

  // attendance_connect_manager.refresh: the attendance reward check of each lobby show.
  // TODO: the attendance feature; nothing is asked yet.
  virtual bool attendance_refresh() = 0;

  // A shop promotion of a goods type: its sale unit (0 percent, 1 count), its figure and
  // the seconds it still runs.
  struct promotion {
    uint32_t sale_unit = 0;
    double figure = 0;
    double remain_seconds = 0;
  };
  // event_manager.get_promotion: the promotion of a goods type and kind (0 add, 1 sale);
  // none when no such promotion is registered.
  virtual std::optional<promotion> get_promotion(uint32_t in_goods_type, uint32_t in_kind) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_event_service : public event_service {
 public:
  bool has_event() override { return false; }
  platform::event_dispatcher& events() override { return events_; }
  bool attendance_refresh() override { return false; }
  std::optional<promotion> get_promotion(uint32_t, uint32_t) override { return std::nullopt; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(event_service, events, "contents/event/event_installer.h")

}  // namespace vesk::logic::services
