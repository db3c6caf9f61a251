#pragma once
// The loading circle that covers a wait and the curtain of a stage change. Provided by
// the loading package; installed at start-up.
// The null stand-in answers as if the provider had nothing to do.

#include <cstdint>
#include <functional>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class loading_service {
 public:
  virtual ~loading_service() = default;

  // Shows the circle (the display is untouchable while it shows).
  virtual void show_circle() = 0;
  // Fades it out.
  virtual void hide_circle() = 0;
  // Covers the screen (a picture path, or the colour) over in_duration seconds and runs
  // in_callback once covered; without a loading layer the callback runs at once.
  virtual void show_curtain(std::function<void()> in_callback, double, uint32_t, const std::string&) = 0;
  // Whether the circle or the curtain covers the screen now.
  virtual bool is_loading() const = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_loading_service : public loading_service {
 public:
  void show_circle() override {}
  void hide_circle() override {}
  void show_curtain(std::function<void()> in_callback, double, uint32_t, const std::string&) override {
    if (in_callback) in_callback();
  }
  bool is_loading() const override { return false; }
};

VESK_SERVICE_SLOT(loading_service, loading, "loading/loading_installer.cpp")

}  // namespace vesk::logic::services
