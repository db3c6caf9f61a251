#pragma once
// The popup kinds' registry: each window's own source registers the descriptor of its kind
// (its window's maker, its layer, its own atlas, its backdrop and fade, its back-key and
// battle-pause rules) from a namespace-scope constant (VESK_POPUP_WINDOW), so that a window
// is one registration and adding one edits no shared table. The popup factory and the popup
// manager read it (get_info, get_layer, kind_ids, make_popup; the back-key stack and
// is_show_anyting); the popups' installer reports at start-up, by name, every kind of
// popup_enums' list (and every kind the program declared beside it) that no source registered.
// The registry lives in a function-local static, so it is complete for any lookup made after
// the program's static initialization, whatever the order of the sources. The descriptors stay
// for the process.
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "logic/services/start_up.h"
#include "platform/display/display_object.h"
#include "ui/popup/gpu/popup_kind_info.h"

namespace vesk::ui::popup::gpu {

// The usual maker of a kind's window: a new T made with (kind, true), which the popup manager
// disposes once it has hidden.
template <class T>
std::shared_ptr<popup> make_window(int in_kind) {
  return platform::make_node<T>(in_kind, true);
}

class popup_kind_registry {
 public:
  // Registers (or replaces) the kind's descriptor. True, so that a namespace-scope constant
  // can hold the call.
  static bool add(popup_kind_info in_info);
  // Takes the kind's descriptor out and answers it (none when there was none); a test that
  // shows a missing kind puts it back with add.
  static std::optional<popup_kind_info> remove(unsigned in_kind);
  // The kind's descriptor; none for an id that nothing registered.
  static const popup_kind_info* find(unsigned in_kind);
  // Every registered kind, by id.
  static std::vector<unsigned> ids();
  // How many registrations the kind's descriptor has had since it was last taken out; a
  // kind registered by two sources counts 2 (the later one wins).
  static unsigned registrations(unsigned in_kind);
  // The names of the kinds that nothing registered, of popup_enums' list and then of the kinds
  // the program declared (VESK_DECLARE_POPUP_KIND).
  static std::vector<std::string> missing();
  // Logs one warning per kind that nothing registered; true when none is missing.
  static bool report_missing();
};

}  // namespace vesk::ui::popup::gpu

// Registers the descriptor of popup kind NAME, the bare name of a popup_enums constant (its
// X-list line gives the id and the constant) or of a program's VESK_DECLARE_POPUP_KIND: the
// rest of a popup_kind_info's designated initializers, from .make on in the struct's order.
// .make is the window's maker, most often make_window<the window class>; the other fields left
// out keep their defaults (layer 1, no own atlas, a backdrop of 0.8, a fade, stacked for the
// back key, holding a paused battle). make_window and popup_back_key need no qualification
// inside the initializers. Write it at namespace scope in the window class's own source, in the
// class's namespace; it joins the start-up list as the wiring step "popup_window:NAME", which
// runs as it joins.
#define VESK_POPUP_WINDOW(NAME, ...)                                                                    \
  namespace {                                                                                           \
  [[maybe_unused]] const bool vesk_popup_window_##NAME = ::vesk::logic::services::start_up_list::join(  \
      ::vesk::logic::services::start_up_phase::wiring, "popup_window:" #NAME, [] {                      \
        using ::vesk::ui::popup::gpu::make_window;                                                      \
        using ::vesk::ui::popup::gpu::popup_back_key;                                                   \
        (void)::vesk::ui::popup::gpu::popup_kind_registry::add(::vesk::ui::popup::gpu::popup_kind_info{ \
            .id = ::vesk::common_lib::popup::popup_ids::NAME, .constant = #NAME, __VA_ARGS__});         \
      });                                                                                               \
  }
