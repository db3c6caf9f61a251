/*
 * Walks the registry by timer recursion: load handles one index, then schedules itself with the
 * next, handing the callback along.
 */
#include "logic/save_data/util/util_load_from_local.h"

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "platform/core/event_loop.h"

namespace vesk::logic::save_data::util {

bool util_load_from_local::load(std::function<void()> in_callback, std::size_t in_index) {
  const auto& items = info::save_obj_info_manager::getInstance().items();
  if (!in_callback || items.empty()) return false;
  // With three items, index 3 ends the chain here.
  if (in_index >= items.size()) {
    in_callback();
    return true;
  }
  // An entry without an instance is skipped but still uses a step.
  if (auto* group = items[in_index].instance()) group->load();
  platform::event_loop::getInstance().set_timeout(
      chain_.guard([this, cb = std::move(in_callback), next = in_index + 1]() mutable { load(std::move(cb), next); }),
      1);
  return true;
}

}  // namespace vesk::logic::save_data::util
