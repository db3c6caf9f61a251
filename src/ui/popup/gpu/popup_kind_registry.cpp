/*
 * Keeps one descriptor per popup kind in a map shared by the whole program, with a count of how
 * often each was registered. add() fills it, find() and ids() read it, and missing() compares it
 * with the declared kinds.
 */
#include "ui/popup/gpu/popup_kind_registry.h"

#include <map>

#include "common_lib/ids/declared_ids.h"
#include "platform/core/trace.h"

namespace vesk::ui::popup::gpu {

namespace {

// Per kind: its descriptor and how many registrations gave it.
struct held_kind {
  popup_kind_info info;
  unsigned registrations = 0;
};

std::map<unsigned, held_kind>& held() {
  // Built on the first call, so the map exists however early add() runs, even during static
  // initialisation.
  static std::map<unsigned, held_kind> kinds;
  return kinds;
}

}  // namespace

bool popup_kind_registry::add(popup_kind_info in_info) {
  auto& one = held()[in_info.id];
  // A repeated id overwrites the earlier descriptor: after two adds the second one stands and
  // registrations() answers 2.
  one.info = in_info;
  ++one.registrations;
  return true;
}

std::optional<popup_kind_info> popup_kind_registry::remove(unsigned in_kind) {
  const auto found = held().find(in_kind);
  if (found == held().end()) return std::nullopt;
  popup_kind_info out = found->second.info;
  held().erase(found);
  return out;
}

const popup_kind_info* popup_kind_registry::find(unsigned in_kind) {
  const auto found = held().find(in_kind);
  // The pointer leads into the map itself. Adding other kinds leaves it valid; removing this kind
  // does not.
  return found != held().end() ? &found->second.info : nullptr;
}

std::vector<unsigned> popup_kind_registry::ids() {
  std::vector<unsigned> out;
  out.reserve(held().size());
  for (const auto& [id, one] : held()) out.push_back(id);
  return out;
}

unsigned popup_kind_registry::registrations(unsigned in_kind) {
  const auto found = held().find(in_kind);
  return found != held().end() ? found->second.registrations : 0;
}

std::vector<std::string> popup_kind_registry::missing() {
  std::vector<std::string> out;
  using common_lib::popup::popup_enums;
  for (const auto& k : common_lib::ids::listed_and_declared<popup_enums>(popup_enums::kinds))
    if (!held().contains(k.id)) out.emplace_back(k.name);
  return out;
}

bool popup_kind_registry::report_missing() {
  const auto names = missing();
  for (const auto& name : names) platform::trace_warning("popup", "popup kind " + name + " has no registered window");
  return names.empty();
}

}  // namespace vesk::ui::popup::gpu
