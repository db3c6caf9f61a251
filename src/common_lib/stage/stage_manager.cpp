#include "common_lib/stage/stage_manager.h"

#include <string>

#include "common_lib/stage/stage_enum.h"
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
// A stage id as the signed int the predicates take.
constexpr int id(unsigned in_stage_id) { return static_cast<int>(in_stage_id); }
}  // namespace

stage_manager::stage_manager() {
  added_listener_ = platform::listen(*this, platform::display_events::ADDED_TO_STAGE, [this](const auto&) {
    added_listener_.reset();
    build_stages();
  });
}

std::shared_ptr<stage_manager> stage_manager::instance_ptr() {
  if (!slot()) slot() = platform::make_node<stage_manager>();
  return slot();
}

stage_manager& stage_manager::getInstance() { return *instance_ptr(); }

void stage_manager::clear() {
  if (slot()) slot()->remove_from_parent();
  slot().reset();
}

const std::vector<unsigned>& stage_manager::build_order() {
  static const std::vector<unsigned> order = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                              32, 33, 34, 35, 1,  2,  3,  4,  5,  6,  7};
  return order;
}

void stage_manager::build_stages() {
  if (built_) return;
  built_ = true;
  added_listener_.reset();
  for (unsigned id : build_order()) {
    auto s = factory_ ? factory_(id) : nullptr;
    if (!s) continue;
    stages_[id] = s;
    s->set_visible(false);
    add_child(s);
  }
}

std::shared_ptr<stage_abstract> stage_manager::get_stage(unsigned in_id) const {
  auto it = stages_.find(in_id);
  return it == stages_.end() ? nullptr : it->second;
}

bool stage_manager::is_stage_built(unsigned in_id) const {
  auto stage = get_stage(in_id);
  return stage && stage->is_built();
}

bool stage_manager::change_stage(unsigned in_id) {
  auto next = get_stage(in_id);
  if (!next) return false;
  if (next == current_stage_) return false;
  platform::trace("stage_manager",
                  "change_stage " + std::to_string(current_stage_id_) + " -> " + std::to_string(in_id));
  if (auto leaving = current_stage_) leaving->hide();
  prev_stage_id_ = current_stage_id_;
  current_stage_id_ = in_id;
  current_stage_ = next;
  next->show();
  return true;
}

bool stage_manager::show_current_stage() {
  if (!current_stage_) return false;
  current_stage_->set_visible(true);
  return true;
}

bool stage_manager::hide_current_stage() {
  if (!current_stage_) return false;
  current_stage_->set_visible(false);
  return true;
}

bool stage_manager::is_dungeon_normal(int in_stage_id) {
  return in_stage_id == id(stage_enum::ID_DUNGEON_STORY) || in_stage_id == id(stage_enum::ID_DUNGEON_INFINITY);
}
bool stage_manager::is_dungeon_story(int in_stage_id) {
  return in_stage_id == id(stage_enum::ID_DUNGEON_DRAGON) || in_stage_id == id(stage_enum::ID_DUNGEON_TRIAL);
}
bool stage_manager::is_dungeon_expedition(int in_stage_id) {
  return in_stage_id == id(stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR) ||
         in_stage_id == id(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE) ||
         in_stage_id == id(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM) ||
         in_stage_id == id(stage_enum::ID_DUNGEON_EXPEDITION_GOLEM_ROOM);
}
bool stage_manager::is_dungeon_pvp(int in_stage_id) {
  return in_stage_id == id(stage_enum::ID_DUNGEON_PVP) || in_stage_id == id(stage_enum::ID_DUNGEON_PVP_TOWER);
}
// The dungeon ids run from the daily dungeon to the PvP tower without a gap.
bool stage_manager::is_dungeon(int in_stage_id) {
  return in_stage_id >= id(stage_enum::ID_DUNGEON_DAY) && in_stage_id <= id(stage_enum::ID_DUNGEON_PVP_TOWER);
}
bool stage_manager::is_ingame_stage(int in_stage_id) {
  return is_dungeon(in_stage_id) || is_dungeon_normal(in_stage_id);
}
bool stage_manager::is_dungeon_hero_use(int in_stage_id) {
  return !is_dungeon_expedition(in_stage_id) && in_stage_id != id(stage_enum::ID_DUNGEON_TIME_ATTACK);
}

}  // namespace vesk::common_lib::stage
