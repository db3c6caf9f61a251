/*
 * Holds one descriptor per stage id in an ordered map and answers lookups from it. The kinds fill
 * it through add, and the other methods read the same map, so the lists they return start from
 * ascending id order. missing compares it with the listed and declared ids.
 */
#include "common_lib/stage/stage_kind_registry.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common_lib/ids/declared_ids.h"
#include "platform/core/trace.h"

namespace vesk::common_lib::stage {

namespace {

std::map<unsigned, stage_kind_descriptor>& held() {
  static std::map<unsigned, stage_kind_descriptor> ids;
  return ids;
}

}  // namespace

bool stage_kind_registry::add(stage_kind_descriptor in_descriptor) {
  // std::move is only a cast, so the id is read as the key before the assignment empties the
  // descriptor.
  held()[in_descriptor.id] = std::move(in_descriptor);
  return true;
}

std::optional<stage_kind_descriptor> stage_kind_registry::remove(unsigned in_stage_id) {
  const auto found = held().find(in_stage_id);
  if (found == held().end()) return std::nullopt;
  stage_kind_descriptor out = std::move(found->second);
  held().erase(found);
  return out;
}

// The pointer stays valid while other ids are added or removed, but not after its own id is
// removed. Without the sign check, -1 would be looked up as 4294967295.
const stage_kind_descriptor* stage_kind_registry::find(int64_t in_stage_id) {
  if (in_stage_id < 0) return nullptr;
  const auto found = held().find(static_cast<unsigned>(in_stage_id));
  return found != held().end() ? &found->second : nullptr;
}

std::vector<unsigned> stage_kind_registry::ids() {
  std::vector<unsigned> out;
  for (const auto& [id, one] : held()) out.push_back(id);
  return out;
}

std::vector<unsigned> stage_kind_registry::build_order() {
  std::vector<unsigned> out;
  // Two passes over the map: with id 2 in group none and ids 20 and 34 in battle groups, the
  // result is 20, 34, 2.
  for (const bool battle : {true, false})
    for (const auto& [id, one] : held())
      if ((one.group != stage_group::none) == battle) out.push_back(id);
  return out;
}

std::vector<const stage_kind_descriptor*> stage_kind_registry::records() {
  std::vector<const stage_kind_descriptor*> out;
  for (const auto& [id, one] : held())
    if (one.record.name_key) out.push_back(&one);
  // A stable sort keeps id order among equal order values.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto* in_a, const auto* in_b) { return in_a->record.order < in_b->record.order; });
  return out;
}

std::shared_ptr<stage_abstract> stage_kind_registry::make(unsigned in_stage_id) {
  const auto* one = find(in_stage_id);
  return one && one->make ? one->make() : nullptr;
}

int stage_kind_registry::game_type(unsigned in_stage_id) {
  const auto* one = find(in_stage_id);
  return one ? one->game_type : -1;
}

int stage_kind_registry::stage_id(int in_game_type) {
  // Descriptors without a game type hold -1, so a negative argument would match the first of them.
  // If several ids share a type, the lowest id wins.
  if (in_game_type < 0) return -1;
  for (const auto& [id, one] : held())
    if (one.game_type == in_game_type) return static_cast<int>(id);
  return -1;
}

std::vector<std::string> stage_kind_registry::missing() {
  std::vector<std::string> out;
  for (const auto& k : common_lib::ids::listed_and_declared<stage_enum>(stage_enum::kinds))
    if (!held().contains(k.id)) out.emplace_back(k.name);
  return out;
}

bool stage_kind_registry::report_missing() {
  const auto names = missing();
  for (const auto& name : names) platform::trace_warning("stage", "stage id " + name + " has no registered stage kind");
  return names.empty();
}

}  // namespace vesk::common_lib::stage
