#pragma once
// The slot of one service: the installed provider, or while none is installed the
// service's null stand-in, which answers as an absent provider would. Each service's
// header declares its own slot and accessor with VESK_SERVICE_SLOT, so that adding a
// service edits no shared file. A slot joins the process's reset_registry (and the list
// of slots that registry::uninstalled() reads) when the program starts. Each slot names
// the file of its provider's installer (a path under src/), so that a check can tell a
// provider that exists but never installs from a feature that is not built yet.
// A hook's slot (wiring_slot, keyed_wiring_slot below) is the same for the shares that a
// higher package joins to a lower one's hook, except that no reset empties it.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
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
  // A hook's slot (wiring_slot, keyed_wiring_slot): no reset empties it.
  bool wiring;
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
                                     false, [] { return static_cast<bool>(state().installed); },
                                     [] { state().installed.reset(); }});
      return platform::reset_registry::join([] { state().installed.reset(); });
    }();
    (void)joined;
    return instance;
  }
};

// The slot of one hook: a pure interface that a lower layer asks and the package that
// answers joins its share of, from its own source in the start-up list's wiring phase
// (registry::join). While none joined, the hook's null stand-in answers as the absent
// package would. Unlike a service the share is wiring: it stays for the process, no
// reset() takes it out, and every test program finds it whatever the test installs.
// wiring_traits<H> (VESK_WIRING_SLOT) names the share's interface, its null stand-in, the
// hook's name and the file of the installer that joins it.
template <class H>
struct wiring_traits;

template <class H>
class wiring_slot {
 public:
  using share_type = typename wiring_traits<H>::share_type;
  // A hook is an interface: its adapters answer every question or do not compile.
  static_assert(std::is_abstract_v<share_type>, "a hook is a pure interface");
  static share_type& get() {
    auto& s = state();
    return s.joined ? *s.joined : s.null_share;
  }
  // Joins (or replaces) the share; an empty pointer puts the null stand-in back.
  static void join(std::shared_ptr<share_type> in_share) { state().joined = std::move(in_share); }
  // The joined share; empty while the null stand-in answers.
  static std::shared_ptr<share_type> joined() { return state().joined; }
  // Makes the slot now, so that it is listed from the start.
  static bool make() {
    state();
    return true;
  }

 private:
  struct slot_state {
    typename wiring_traits<H>::null_type null_share;
    std::shared_ptr<share_type> joined;
  };
  static slot_state& state() {
    static slot_state instance;
    static const bool listed = [] {
      detail::slot_list().push_back({wiring_traits<H>::name, wiring_traits<H>::provider, false, true,
                                     [] { return static_cast<bool>(state().joined); }, [] {}});
      return true;
    }();
    (void)listed;
    return instance;
  }
};

// The slot of a hook with one share per key (a kind's name, a unit type), each joined by
// its own package: of(key) is the key's share or the null stand-in, first_answer asks the
// shares in the order of their keys.
template <class H>
class keyed_wiring_slot {
 public:
  using share_type = typename wiring_traits<H>::share_type;
  using key_type = typename wiring_traits<H>::key_type;
  static_assert(std::is_abstract_v<share_type>, "a hook is a pure interface");
  // Joins (or replaces) the share of the key.
  static void join(const key_type& in_key, std::shared_ptr<share_type> in_share) {
    state().joined[in_key] = std::move(in_share);
  }
  // The key's share, or the absent package's answers.
  static share_type& of(const key_type& in_key) {
    auto& s = state();
    const auto found = s.joined.find(in_key);
    return found != s.joined.end() && found->second ? *found->second : s.null_share;
  }
  // The first share's answer that is not empty (false, a null pointer, an empty list), in
  // the order of the keys; an empty answer when none gives one.
  template <class F>
  static auto first_answer(F&& in_ask) {
    using answer_type = std::invoke_result_t<F&, share_type&>;
    // A copy: a share may join another key while it answers.
    const auto shares = state().joined;
    for (const auto& [key, share] : shares) {
      (void)key;
      if (!share) continue;
      answer_type answer = in_ask(*share);
      if constexpr (std::is_same_v<answer_type, bool>) {
        if (answer) return answer;
      } else if constexpr (requires { answer.empty(); }) {
        if (!answer.empty()) return answer;
      } else {
        if (answer) return answer;
      }
    }
    return answer_type{};
  }
  // Makes the slot now, so that it is listed from the start.
  static bool make() {
    state();
    return true;
  }

 private:
  struct slot_state {
    typename wiring_traits<H>::null_type null_share;
    std::map<key_type, std::shared_ptr<share_type>> joined;
  };
  static slot_state& state() {
    static slot_state instance;
    static const bool listed = [] {
      detail::slot_list().push_back({wiring_traits<H>::name, wiring_traits<H>::provider, false, true,
                                     [] { return !state().joined.empty(); }, [] {}});
      return true;
    }();
    (void)listed;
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

// Declares the slot of hook NS::H, a pure interface with its null stand-in NS::null_H beside
// it, and the accessor NS::ACCESSOR() that answers the joined share or the null one. Used
// at global scope; PROVIDER names the file (under src/) whose wiring step joins the share.
#define VESK_WIRING_SLOT(NS, H, ACCESSOR, PROVIDER)                                           \
  namespace vesk::logic::services {                                                           \
  template <>                                                                                 \
  struct wiring_traits<NS::H> {                                                               \
    using share_type = NS::H;                                                                 \
    using null_type = NS::null_##H;                                                           \
    static constexpr const char* name = #H;                                                   \
    static constexpr const char* provider = PROVIDER;                                         \
  };                                                                                          \
  }                                                                                           \
  namespace NS {                                                                              \
  inline H& ACCESSOR() { return ::vesk::logic::services::wiring_slot<H>::get(); }             \
  inline const bool ACCESSOR##_slot_joined = ::vesk::logic::services::wiring_slot<H>::make(); \
  }

// Declares the keyed slot of hook HOOK (a fully qualified name): one share per KEY, each of
// interface SHARE with null stand-in NULL_SHARE (an interface may serve as a service and, by
// kind, as the shares behind its provider). Used at global scope; PROVIDER names the file of
// one package that joins a share; NAME, a plain name, is the hook's name in the list.
#define VESK_KEYED_WIRING_SLOT(HOOK, SHARE, NULL_SHARE, KEY, NAME, PROVIDER) \
  namespace vesk::logic::services {                                          \
  template <>                                                                \
  struct wiring_traits<HOOK> {                                               \
    using share_type = SHARE;                                                \
    using null_type = NULL_SHARE;                                            \
    using key_type = KEY;                                                    \
    static constexpr const char* name = #NAME;                               \
    static constexpr const char* provider = PROVIDER;                        \
  };                                                                         \
  inline const bool NAME##_slot_joined = keyed_wiring_slot<HOOK>::make();    \
  }
