/*
 * Keeps the descriptors in one process-wide map keyed by type id. Registrations fill it through
 * add, readers get pointers into it from find, and report_missing compares it with the declared
 * types, so it is of use only after the registrations have run.
 */
#include "obj/reward/logic/reward_type_registry.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/ids/declared_ids.h"
#include "obj/reward/logic/reward_enum.h"
#include "platform/core/trace.h"

namespace vesk::obj::reward::logic {

namespace {
// A function-local static, so the map exists even when a registration runs during static
// initialization, before this file's own globals.
std::map<unsigned, reward_type_descriptor>& held() {
  static std::map<unsigned, reward_type_descriptor> descriptors;
  return descriptors;
}
}  // namespace

bool reward_type_registry::add(reward_type_descriptor in_descriptor) {
  const unsigned type = in_descriptor.type;
  held()[type] = std::move(in_descriptor);
  return true;
}

std::optional<reward_type_descriptor> reward_type_registry::remove(unsigned in_type) {
  const auto found = held().find(in_type);
  if (found == held().end()) return std::nullopt;
  // Moved out before the erase, which destroys the entry and leaves pointers from an earlier find
  // dangling.
  auto out = std::move(found->second);
  held().erase(found);
  return out;
}

const reward_type_descriptor* reward_type_registry::find(int64_t in_type) {
  // Tested before the cast, which would turn -1 into 4294967295.
  if (in_type < 0) return nullptr;
  const auto found = held().find(static_cast<unsigned>(in_type));
  return found != held().end() ? &found->second : nullptr;
}

std::vector<unsigned> reward_type_registry::ids() {
  std::vector<unsigned> out;
  out.reserve(held().size());
  // The map is ordered, so the ids come out ascending.
  for (const auto& [type, one] : held()) out.push_back(type);
  return out;
}

std::vector<std::string> reward_type_registry::missing() {
  std::vector<std::string> out;
  for (const auto& t : common_lib::ids::listed_and_declared<reward_enum>(reward_enum::types))
    if (!find(t.id)) out.emplace_back(t.name);
  return out;
}

bool reward_type_registry::report_missing() {
  const auto names = missing();
  for (const auto& name : names)
    platform::trace_warning("reward", "reward type " + name + " has no registered descriptor");
  return names.empty();
}

}  // namespace vesk::obj::reward::logic
