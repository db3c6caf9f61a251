/*
 * Keeps one process-wide list of slots and walks it to reset or report them.
 */
#include "logic/services/registry.h"

#include <string>
#include <vector>

namespace vesk::logic::services {

// Built on the first call, so code running during another file's static initialisation still finds
// a live list.
std::vector<detail::slot_entry>& detail::slot_list() {
  static std::vector<slot_entry> instance;
  return instance;
}

void registry::reset() {
  for (const auto& slot : detail::slot_list())
    if (!slot.wiring) slot.uninstall();
}

// An unjoined hook is not listed here; slots() shows it with wiring true and installed false.
std::vector<std::string> registry::uninstalled() {
  std::vector<std::string> out;
  for (const auto& slot : detail::slot_list()) {
    if (!slot.wiring && !slot.is_installed()) out.emplace_back(slot.name);
  }
  return out;
}

std::vector<registry::slot_info> registry::slots() {
  std::vector<slot_info> out;
  for (const auto& slot : detail::slot_list())
    out.push_back({slot.name, slot.provider, slot.installed_at_run, slot.wiring, slot.is_installed()});
  return out;
}

}  // namespace vesk::logic::services
