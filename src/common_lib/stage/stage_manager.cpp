/*
 * Holds the stage objects as display children and keeps at most one of them current. Attachment to
 * the display tree triggers the build, which fills the id map; before that, every lookup gives
 * null and every change is refused. A change finds the next stage in the map, hides the current
 * one, updates the remembered ids and shows the next. The static queries use none of this state:
 * they look the id up in the kind registry at each call, so they do not depend on the build.
 */
#include "common_lib/stage/stage_manager.h"

#include <string>

#include "platform/core/never_destroyed.h"
#include "platform/core/trace.h"
#include "platform/display/display_events.h"

namespace vesk::common_lib::stage {

namespace {
// Never destroyed, as a process-wide manager: the stages are not torn down at exit after
// the stores their disposal reaches.
std::shared_ptr<stage_manager>& slot() {
  static platform::never_destroyed<std::shared_ptr<stage_manager>> instance;
  return instance.get();
}
// The group of an id: its descriptor's, none for an id nothing registered.
stage_group group_of(int in_stage_id) {
  const auto* one = stage_kind_registry::find(in_stage_id);
  return one ? one->group : stage_group::none;
}
}  // namespace

stage_manager::stage_manager() {
  added_listener_ = platform::listen(*this, platform::display_events::ADDED_TO_STAGE, [this](const auto&) {
    added_listener_.reset();
    build_stages();
  });
}

std::shared_ptr<stage_manager> stage_manager::instance_ptr() {
  // Made on first use, and again on the first use after clear(), then with an empty id map and its
  // build still to run.
  if (!slot()) slot() = platform::make_node<stage_manager>();
  return slot();
}

// The reference shares no ownership: code that must outlast a clear() holds instance_ptr()
// instead.
stage_manager& stage_manager::getInstance() { return *instance_ptr(); }

void stage_manager::clear() {
  if (slot()) slot()->remove_from_parent();
  slot().reset();
}

std::vector<unsigned> stage_manager::build_order() { return stage_kind_registry::build_order(); }

void stage_manager::build_stages() {
  if (built_) return;
  // Set before the loop, so a build_stages() call made while a factory or add_child runs returns
  // at once instead of building the stages twice.
  built_ = true;
  added_listener_.reset();
  for (unsigned id : build_order()) {
    auto s = factory_ ? factory_(id) : stage_kind_registry::make(id);
    // An id whose maker gives null stays out of the map, so get_stage() answers null for it and
    // change_stage() refuses it.
    if (!s) continue;
    stages_[id] = s;
    s->set_visible(false);
    add_child(s);
  }
}

std::shared_ptr<stage_abstract> stage_manager::get_stage(unsigned in_stage_id) const {
  auto it = stages_.find(in_stage_id);
  return it == stages_.end() ? nullptr : it->second;
}

bool stage_manager::is_stage_built(unsigned in_stage_id) const {
  auto stage = get_stage(in_stage_id);
  return stage && stage->is_built();
}

bool stage_manager::change_stage(unsigned in_stage_id) {
  auto next = get_stage(in_stage_id);
  if (!next) return false;
  if (next == current_stage_) return false;
  platform::trace("stage_manager",
                  "change_stage " + std::to_string(current_stage_id_) + " -> " + std::to_string(in_stage_id));
  if (auto leaving = current_stage_) leaving->hide();
  // The ids move between hide and show: the leaving stage still reads as current in its hide(),
  // the new one already does in its show(). From the start, a change to 3 and then to 5 gives
  // previous 0, current 3, then previous 3, current 5.
  prev_stage_id_ = current_stage_id_;
  current_stage_id_ = in_stage_id;
  current_stage_ = next;
  next->show();
  return true;
}

bool stage_manager::show_current_stage() {
  if (!current_stage_) return false;
  // Only the visibility flag changes here; the stage's show() and hide() do not run and the ids
  // stay as they are.
  current_stage_->set_visible(true);
  return true;
}

bool stage_manager::hide_current_stage() {
  if (!current_stage_) return false;
  current_stage_->set_visible(false);
  return true;
}

bool stage_manager::is_dungeon_normal(int in_stage_id) { return group_of(in_stage_id) == stage_group::normal; }
bool stage_manager::is_dungeon_story(int in_stage_id) { return group_of(in_stage_id) == stage_group::story; }
bool stage_manager::is_dungeon_expedition(int in_stage_id) { return group_of(in_stage_id) == stage_group::expedition; }
bool stage_manager::is_dungeon_pvp(int in_stage_id) { return group_of(in_stage_id) == stage_group::pvp; }
// Every group but the main progression's and the infinity dungeon's.
bool stage_manager::is_dungeon(int in_stage_id) {
  const stage_group group = group_of(in_stage_id);
  // A story id is true here; a normal id is false, though is_ingame_stage() is true for it.
  return group != stage_group::none && group != stage_group::normal;
}
bool stage_manager::is_ingame_stage(int in_stage_id) { return group_of(in_stage_id) != stage_group::none; }
bool stage_manager::is_dungeon_hero_use(int in_stage_id) {
  const auto* one = stage_kind_registry::find(in_stage_id);
  return !one || one->hero_use;
}
stage_party_rule stage_manager::party_rule(int in_stage_id) {
  const auto* one = stage_kind_registry::find(in_stage_id);
  return one ? one->party : stage_party_rule::standard;
}
stage_camera_mode stage_manager::camera_mode(int in_stage_id) {
  const auto* one = stage_kind_registry::find(in_stage_id);
  return one ? one->camera : stage_camera_mode::both_teams;
}
stage_level_up_rule stage_manager::level_up_rule(int in_stage_id) {
  const auto* one = stage_kind_registry::find(in_stage_id);
  return one ? one->level_up : stage_level_up_rule::never;
}

}  // namespace vesk::common_lib::stage
