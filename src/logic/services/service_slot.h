#pragma once
// The slot of one service: the installed provider, or while none is installed the
// service's null stand-in, which answers as an absent provider would. Each service's
// header declares its own slot and accessor with VESK_SERVICE_SLOT, so that adding a
// service edits no shared file. A slot joins the process's reset_registry (and the list
// of slots that registry::uninstalled() reads) when the program starts. Each slot names
// the file of its provider's installer (a path under src/), so that a check can tell a
// provider that exists but never installs from a feature that is not built yet.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/reset_registry.h"

namespace vesk::logic::services {

// Filled in by VESK_SERVICE_SLOT: the null stand-in's type, the service's name, its
// provider's installer and whether the running program (not the start-up list) installs it.
template <class S>
struct slot_traits;

namespace detail {

struct slot_entry {
  const char* name;
  const char* provider;
  bool installed_at_run;
  bool (*is_installed)();
  void (*uninstall)();
};

// Every slot the program holds, in the order they joined.
std::vector<slot_entry>& slot_list();

}  // namespace detail

template <class S>
class service_slot {
 public:
  static S& get() {
    auto& s = state();
    return s.installed ? *s.installed : s.null_service;
  }
  static std::shared_ptr<S> installed() { return state().installed; }
  // An empty pointer puts the null stand-in back.
  static void install(std::shared_ptr<S> in_service) { state().installed = std::move(in_service); }
  // Makes the slot now, so that it is listed and reset from the start.
  static bool join() {
    state();
    return true;
  }

 private:
  struct slot_state {
    typename slot_traits<S>::null_type null_service;
    std::shared_ptr<S> installed;
  };
  static slot_state& state() {
    static slot_state instance;
    static const bool joined = [] {
      detail::slot_list().push_back({slot_traits<S>::name, slot_traits<S>::provider, slot_traits<S>::installed_at_run,
                                     [] { return static_cast<bool>(state().installed); },
                                     [] { state().installed.reset(); }});
      return platform::reset_registry::join([] { state().installed.reset(); });
    }();
    (void)joined;
    return instance;
  }
};

}  // namespace vesk::logic::services

// Declares service S's slot, with N_S its null stand-in, and the accessor
// `services::ACCESSOR()` that answers the installed provider or the null one. The third
// argument names the file of the installer that installs the provider from the start-up
// list (for a feature not built yet, the one it will have); "" or none names no provider.
#define VESK_SERVICE_SLOT(S, ACCESSOR, ...) VESK_SERVICE_SLOT_OF(S, ACCESSOR, false, "" __VA_ARGS__)
// The same for a service that the running program installs (the entry point, the shell
// root, the document object, the boot), not the start-up list: PROVIDER names that file.
#define VESK_RUN_SERVICE_SLOT(S, ACCESSOR, PROVIDER) VESK_SERVICE_SLOT_OF(S, ACCESSOR, true, PROVIDER)

#define VESK_SERVICE_SLOT_OF(S, ACCESSOR, AT_RUN, PROVIDER) \
  template <>                                               \
  struct slot_traits<S> {                                   \
    using null_type = null_##S;                             \
    static constexpr const char* name = #S;                 \
    static constexpr const char* provider = PROVIDER;       \
    static constexpr bool installed_at_run = AT_RUN;        \
  };                                                        \
  inline S& ACCESSOR() { return service_slot<S>::get(); }   \
  inline const bool ACCESSOR##_slot_joined = service_slot<S>::join();

// The same slot for an interface a feature publishes in its api/ folder (contents/X/api):
// used at global scope, with NS the interface's namespace, it declares the slot of NS::S
// (null stand-in NS::null_S) and the accessor NS::ACCESSOR(); the fourth argument names the
// file of the installer that installs the provider, as for VESK_SERVICE_SLOT.
#define VESK_FEATURE_SLOT(NS, S, ACCESSOR, ...)                                                \
  namespace vesk::logic::services {                                                            \
  template <>                                                                                  \
  struct slot_traits<NS::S> {                                                                  \
    using null_type = NS::null_##S;                                                            \
    static constexpr const char* name = #S;                                                    \
    static constexpr const char* provider = "" __VA_ARGS__;                                    \
    static constexpr bool installed_at_run = false;                                            \
  };                                                                                           \
  }                                                                                            \
  namespace NS {                                                                               \
  inline S& ACCESSOR() { return ::vesk::logic::services::service_slot<S>::get(); }             \
  inline const bool ACCESSOR##_slot_joined = ::vesk::logic::services::service_slot<S>::join(); \
  }
