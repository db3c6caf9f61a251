#pragma once
// The one place where the game reaches the services of other packages. Each service is a
// pure interface with its null stand-in and its slot beside it in its own header
// (service_slot.h): `services::hero()` answers the installed provider or, while none is,
// the null stand-in, as if the provider were absent. Each feature installs the provider
// it owns from its installer; reset() puts every null stand-in back (tests).
// Process-wide.
#include <memory>
#include <string>
#include <utility>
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
  // Joins the share of a hook (wiring_slot), or the share of one key of a keyed hook
  // (keyed_wiring_slot), from a step of the start-up list's wiring phase (or the features
  // step of a feature a program may leave out); it stays for the process, as no reset()
  // takes it out.
  template <class H>
  static void join(std::shared_ptr<typename wiring_traits<H>::share_type> in_share) {
    wiring_slot<H>::join(std::move(in_share));
  }
  template <class H>
  static void join(const typename wiring_traits<H>::key_type& in_key,
                   std::shared_ptr<typename wiring_traits<H>::share_type> in_share) {
    keyed_wiring_slot<H>::join(in_key, std::move(in_share));
  }
  // The joined share of a hook; empty while its null stand-in answers (a test that joins
  // its own share puts this one back).
  template <class H>
  static std::shared_ptr<typename wiring_traits<H>::share_type> joined() {
    return wiring_slot<H>::joined();
  }
  // Puts every service's null stand-in back; the hooks' shares stay.
  static void reset();
  // The services answered by their null stand-ins now, by name ("shop_service").
  static std::vector<std::string> uninstalled();
  // Every slot of the program: the service's or hook's name, the file of its provider's
  // installer (under src/; empty when the slot names none), whether the running program
  // rather than the start-up list installs it, whether it is a hook's (wiring: joined when
  // the program starts, never reset) and whether a provider or share is there now.
  struct slot_info {
    std::string name;
    std::string provider;
    bool installed_at_run = false;
    bool wiring = false;
    bool installed = false;
  };
  static std::vector<slot_info> slots();
};

}  // namespace vesk::logic::services
