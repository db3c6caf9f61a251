#pragma once
// The popup kinds' registry: each window's own source registers the descriptor of its kind
// (its layer, its own atlas, its backdrop and fade) from a namespace-scope constant
// (VESK_POPUP_WINDOW), so that adding a window edits no shared table. The popup factory
// reads it (get_info, get_layer, kind_ids); the popups' installer reports at start-up, by
// name, every kind of popup_enums' list that no source registered. The registry lives in a
// function-local static, so it is complete for any lookup made after the program's static
// initialization, whatever the order of the sources. The descriptors stay for the process.
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "logic/services/start_up.h"
#include "ui/popup/gpu/popup_kind_info.h"

namespace vesk::ui::popup::gpu {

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
  // The names of popup_enums' kinds that nothing registered.
  static std::vector<std::string> missing();
  // Logs one warning per kind that nothing registered; true when none is missing.
  static bool report_missing();
};

}  // namespace vesk::ui::popup::gpu

// Registers the descriptor of popup kind NAME (a popup_enums constant, which gives the id and
// the name): the rest of a popup_kind_info's designated initializers, from .layer on in
// the struct's order; a field left out keeps its default (layer 1, no own atlas, a backdrop
// of 0.8, a fade).
// Write it at namespace scope in the window class's own source; it joins the start-up list as
// the wiring step "popup_window:NAME", which runs as it joins.
#define VESK_POPUP_WINDOW(NAME, ...)                                                                    \
  namespace {                                                                                           \
  [[maybe_unused]] const bool vesk_popup_window_##NAME = ::vesk::logic::services::start_up_list::join(  \
      ::vesk::logic::services::start_up_phase::wiring, "popup_window:" #NAME, [] {                      \
        (void)::vesk::ui::popup::gpu::popup_kind_registry::add(::vesk::ui::popup::gpu::popup_kind_info{ \
            .id = ::vesk::common_lib::popup::popup_enums::NAME, .constant = #NAME, __VA_ARGS__});       \
      });                                                                                               \
  }
