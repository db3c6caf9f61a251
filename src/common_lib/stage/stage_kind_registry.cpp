#include "common_lib/stage/stage_kind_registry.h"

#include <map>
#include <utility>

#include "common_lib/stage/stage_enum.h"
#include "platform/core/trace.h"

namespace vesk::common_lib::stage {

namespace {

// Per stage id: its game type and its kind's maker.
struct held_id {
  int game_type = -1;
  std::shared_ptr<stage_abstract> (*make)() = nullptr;
};

std::map<unsigned, held_id>& held() {
  static std::map<unsigned, held_id> ids;
  return ids;
}

}  // namespace

bool stage_kind_registry::add(stage_kind_descriptor in_descriptor) {
  for (const auto& one : in_descriptor.ids) held()[one.id] = {one.game_type, in_descriptor.make};
  return true;
}

std::optional<stage_kind_descriptor> stage_kind_registry::remove(unsigned in_id) {
  const auto found = held().find(in_id);
  if (found == held().end()) return std::nullopt;
  stage_kind_descriptor out{{{in_id, found->second.game_type}}, found->second.make};
  held().erase(found);
  return out;
}

std::shared_ptr<stage_abstract> stage_kind_registry::make(unsigned in_id) {
  const auto found = held().find(in_id);
  return found != held().end() && found->second.make ? found->second.make() : nullptr;
}

int stage_kind_registry::game_type(unsigned in_id) {
  const auto found = held().find(in_id);
  return found != held().end() ? found->second.game_type : -1;
}

int stage_kind_registry::stage_id(int in_game_type) {
  if (in_game_type < 0) return -1;
  for (const auto& [id, one] : held())
    if (one.game_type == in_game_type) return static_cast<int>(id);
  return -1;
}

std::vector<std::string> stage_kind_registry::missing() {
  std::vector<std::string> out;
  for (const auto& k : stage_enum::kinds)
    if (!held().contains(k.id)) out.emplace_back(k.name);
  return out;
}

bool stage_kind_registry::report_missing() {
  const auto names = missing();
  for (const auto& name : names) platform::trace_warning("stage", "stage id " + name + " has no registered stage kind");
  return names.empty();
}

}  // namespace vesk::common_lib::stage
