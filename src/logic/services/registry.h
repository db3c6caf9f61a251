#pragma once
// The one place where the game reaches the services of other packages. Each service is a
// pure interface with its null stand-in and its slot beside it in its own header
// (service_slot.h): `services::hero()` answers the installed provider or, while none is,
// the null stand-in, as if the provider were absent. Each feature installs the provider
// it owns from its installer; reset() puts every null stand-in back (tests).
// Process-wide.
#include <memory>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class registry {
 public:
  // The installed service of that interface, or its null one.
  template <class S>
  static S& get() {
    return service_slot<S>::get();
  }
  // The installed service of that interface; empty while the null one answers.
  template <class S>
  static std::shared_ptr<S> installed() {
    return service_slot<S>::installed();
  }
  // Installs a service; an empty pointer puts the null one back.
  template <class S>
  static void install(std::shared_ptr<S> in_service) {
    service_slot<S>::install(std::move(in_service));
  }
  static void reset();
  // The interfaces answered by their null stand-ins now, by name ("shop_service").
  static std::vector<std::string> uninstalled();
  // Every slot of the program: the service's name, the file of its provider's installer
  // (under src/; empty when the slot names none), whether the running program rather than
  // the start-up list installs it, and whether a provider is installed now.
  struct slot_info {
    std::string name;
    std::string provider;
    bool installed_at_run = false;
    bool installed = false;
  };
  static std::vector<slot_info> slots();
};

}  // namespace vesk::logic::services
