#include "logic/services/registry.h"

#include <string>
#include <vector>

namespace vesk::logic::services {

std::vector<detail::slot_entry>& detail::slot_list() {
  static std::vector<slot_entry> instance;
  return instance;
}

void registry::reset() {
  for (const auto& slot : detail::slot_list()) slot.uninstall();
}

std::vector<std::string> registry::uninstalled() {
  std::vector<std::string> out;
  for (const auto& slot : detail::slot_list()) {
    if (!slot.is_installed()) out.emplace_back(slot.name);
  }
  return out;
}

}  // namespace vesk::logic::services
