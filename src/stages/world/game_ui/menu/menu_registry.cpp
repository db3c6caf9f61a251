/*
 * Holds the descriptors of the lobby's menus by kind and hands out the lists from which the lobby
 * and the pause grid are built. The lists contain pointers into the one shared map, filtered and
 * sorted on each call, so they reflect what is registered at that moment. menu_faces uses the same
 * map to turn a kind into its texture.
 */
#include "stages/world/game_ui/menu/menu_registry.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common_lib/ids/declared_ids.h"
#include "common_lib/menu/menu_enum.h"
#include "platform/core/trace.h"
#include "platform/display/texture_atlas.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

namespace {

std::map<unsigned, menu_descriptor>& held() {
  // Built on the first call, so a registration made during static initialisation finds the map
  // ready whatever the order of the source files.
  static std::map<unsigned, menu_descriptor> descriptors;
  return descriptors;
}

}  // namespace

menu_faces::menu_faces(unsigned in_kind, std::shared_ptr<platform::texture_atlas> in_atlas)
    : kind_(in_kind), atlas_(std::move(in_atlas)) {}

// Null when there is no atlas, the kind is not registered or its face is empty, so callers must
// allow for a missing texture.
std::shared_ptr<platform::texture> menu_faces::of(unsigned in_kind) const {
  const auto* d = menu_registry::find(in_kind);
  return atlas_ && d && !d->face.empty() ? atlas_->get_texture(d->face) : nullptr;
}

bool menu_registry::add(menu_descriptor in_descriptor) {
  // Copied out first because the descriptor is moved from in the next statement. Adding a kind
  // again replaces the earlier descriptor.
  const unsigned kind = in_descriptor.kind;
  held()[kind] = std::move(in_descriptor);
  return true;
}

std::optional<menu_descriptor> menu_registry::remove(unsigned in_kind) {
  const auto found = held().find(in_kind);
  if (found == held().end()) return std::nullopt;
  // Moved out before the erase, which destroys the map's element.
  auto out = std::move(found->second);
  held().erase(found);
  return out;
}

// The pointer stays valid while other kinds come and go, as std::map does not move its elements,
// but it dangles once this kind is removed.
const menu_descriptor* menu_registry::find(unsigned in_kind) {
  const auto found = held().find(in_kind);
  return found != held().end() ? &found->second : nullptr;
}

// Comes out in ascending order of kind, which is the map's key.
std::vector<const menu_descriptor*> menu_registry::all() {
  std::vector<const menu_descriptor*> out;
  for (const auto& [kind, d] : held()) out.push_back(&d);
  return out;
}

// A menu needs both an order of 0 or more and a spot function to be listed.
std::vector<const menu_descriptor*> menu_registry::lobby() {
  std::vector<const menu_descriptor*> out;
  for (const auto* d : all())
    if (d->lobby_order >= 0 && d->lobby_spot) out.push_back(d);
  // Menus with the same order keep their order by kind, so the result does not vary between calls.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto* in_a, const auto* in_b) { return in_a->lobby_order < in_b->lobby_order; });
  return out;
}

std::vector<const menu_descriptor*> menu_registry::pause(bool in_bolteron) {
  std::vector<const menu_descriptor*> out;
  for (const auto* d : all()) {
    // A negative place keeps a menu out of the pause grid.
    if (d->pause_place < 0) continue;
    // These two tests drop menus meant for the other situation; a menu with neither setting is
    // listed in both.
    if (d->pause == pause_grid::outside_bolteron && in_bolteron) continue;
    if (d->pause == pause_grid::in_bolteron && !in_bolteron) continue;
    out.push_back(d);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const auto* in_a, const auto* in_b) { return in_a->pause_place < in_b->pause_place; });
  return out;
}

std::vector<std::string> menu_registry::missing() {
  std::vector<std::string> out;
  // Walks the kinds the enum lists as well as the declared ones and collects the names of those
  // without a descriptor.
  for (const auto& k : common_lib::ids::listed_and_declared<menu_enum>(menu_enum::kinds))
    if (!find(k.id)) out.emplace_back(k.name);
  return out;
}

// Writes one warning for each missing kind and returns true when there are none.
bool menu_registry::report_missing() {
  const auto names = missing();
  for (const auto& name : names) platform::trace_warning("menu", "lobby menu kind " + name + " has no registered menu");
  return names.empty();
}

}  // namespace vesk::stages::world::game_ui::menu
