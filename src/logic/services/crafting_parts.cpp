/*
 * Routes each crafting_service call to the share joined for its resource. The shares sit in one
 * map outside the service object, so join() needs no instance and may run before or after the
 * service is installed. Calls look their share up afresh through of(), so a replaced share answers
 * from the next call on.
 */
#include "logic/services/crafting_parts.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::logic::services {

namespace {

// Built on first use, so a join made during another source file's static initialization still
// finds a constructed map.
std::map<crafting_parts::resource, std::shared_ptr<crafting_parts::part>>& parts() {
  static std::map<crafting_parts::resource, std::shared_ptr<crafting_parts::part>> instance;
  return instance;
}

// The new object holds no shares of its own; it answers from those already joined.
void install_crafting() { registry::install<crafting_service>(std::make_shared<crafting_parts>()); }

}  // namespace

void crafting_parts::join(resource in_resource, std::shared_ptr<part> in_part) {
  parts()[in_resource] = std::move(in_part);
}

// A missing entry and a share joined as null both give absent, one default part common to all
// resources: with only berry joined, soul_stone_count(2) asks absent while berry_add() reaches the
// joined share. Don't keep the reference across a join() of the same resource, which may destroy
// the share behind it.
crafting_parts::part& crafting_parts::of(resource in_resource) {
  static part absent;
  // find() rather than operator[], so asking for an unjoined resource adds no empty entry.
  const auto found = parts().find(in_resource);
  return found != parts().end() && found->second ? *found->second : absent;
}

bool crafting_parts::soul_stone_add(int in_type, int in_count, bool in_need_save) {
  return of(resource::soul_stone).soul_stone_add(in_type, in_count, in_need_save);
}
bool crafting_parts::soul_stone_sub(int in_type, int in_count) {
  return of(resource::soul_stone).soul_stone_sub(in_type, in_count);
}
std::pair<double, double> crafting_parts::soul_stone_ui_pos() { return of(resource::soul_stone).soul_stone_ui_pos(); }
int crafting_parts::soul_stone_count(int in_type) { return of(resource::soul_stone).soul_stone_count(in_type); }
platform::event_dispatcher& crafting_parts::soul_stone_events() { return of(resource::soul_stone).soul_stone_events(); }
std::shared_ptr<platform::texture> crafting_parts::soul_stone_texture() {
  return of(resource::soul_stone).soul_stone_texture();
}
bool crafting_parts::berry_add(int in_type, double in_value) {
  return of(resource::berry).berry_add(in_type, in_value);
}
std::vector<berry_entry> crafting_parts::berry_store() { return of(resource::berry).berry_store(); }
bool crafting_parts::berry_take_all() { return of(resource::berry).berry_take_all(); }
platform::event_dispatcher& crafting_parts::berry_events() { return of(resource::berry).berry_events(); }
bool crafting_parts::is_artifact_owned(int in_index) { return of(resource::artifact).is_artifact_owned(in_index); }
std::optional<crafting_service::artifact_look> crafting_parts::get_artifact_look(int in_index) {
  return of(resource::artifact).get_artifact_look(in_index);
}

VESK_START_UP(providers, crafting, &install_crafting)

}  // namespace vesk::logic::services
