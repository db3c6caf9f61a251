#pragma once
// The stage registry: one object per registered stage id, built once when the registry is
// first attached to the shown display tree; switches between them (hide the old, then show
// the new) and remembers the current and previous ids. Lives for the whole run. Which ids
// exist, their build order and their groups are the stage kinds' descriptors
// (stage_kind_registry.h): this class reads them.
#include <functional>
#include <map>
#include <memory>

#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::common_lib::stage {

class stage_manager : public platform::display_object_container {
 public:
  static stage_manager& getInstance();
  static std::shared_ptr<stage_manager> instance_ptr();

  // Makes the stage object of an id. Unset, each id's registered maker does
  // (stage_kind_registry::make); a test sets its own stand-ins.
  using stage_factory = std::function<std::shared_ptr<stage_abstract>(unsigned in_stage_id)>;
  void set_stage_factory(stage_factory in_factory) { factory_ = std::move(in_factory); }
  // The build order of the stages, read from the registered descriptors: the battle stages
  // first, then the others, each in id order.
  static std::vector<unsigned> build_order();
  // Builds every stage now (the attachment to the shown tree calls it); once only.
  void build_stages();

  // False for an id without a stage and for the current stage.
  bool change_stage(unsigned in_stage_id);
  std::shared_ptr<stage_abstract> get_stage(unsigned in_stage_id) const;
  // Whether the id has a stage whose screen is built (false before the stages are built).
  bool is_stage_built(unsigned in_stage_id) const;
  const std::shared_ptr<stage_abstract>& current_stage() const { return current_stage_; }
  unsigned current_stage_id() const { return current_stage_id_; }
  unsigned prev_stage_id() const { return prev_stage_id_; }
  bool show_current_stage();
  bool hide_current_stage();

  // The group predicates read the id's registered descriptor (its group, its hero use); an id
  // nothing registered is in no group and fights with its heroes.
  static bool is_dungeon_normal(int in_stage_id);
  static bool is_dungeon_story(int in_stage_id);
  static bool is_dungeon_expedition(int in_stage_id);
  static bool is_dungeon_pvp(int in_stage_id);
  static bool is_dungeon(int in_stage_id);
  static bool is_ingame_stage(int in_stage_id);
  static bool is_dungeon_hero_use(int in_stage_id);
  // The stages that fight on automatic only, whatever the player's control setting: the
  // expeditions and the arena.
  static bool is_control_auto_only(int in_stage_id) {
    return is_dungeon_expedition(in_stage_id) || is_dungeon_pvp(in_stage_id);
  }
  // The id's party rule, camera mode and level-up rule (the defaults for an id nothing
  // registered).
  static stage_party_rule party_rule(int in_stage_id);
  static stage_camera_mode camera_mode(int in_stage_id);
  static stage_level_up_rule level_up_rule(int in_stage_id);
  stage_camera_mode current_camera_mode() const { return camera_mode(static_cast<int>(current_stage_id_)); }
  bool is_current_stage_dungeon() const { return is_dungeon(static_cast<int>(current_stage_id_)); }
  bool is_current_stage_dungeon_expedition() const {
    return is_dungeon_expedition(static_cast<int>(current_stage_id_));
  }
  bool is_current_stage_dungeon_normal() const { return is_dungeon_normal(static_cast<int>(current_stage_id_)); }
  bool is_current_stage_dungeon_pvp() const { return is_dungeon_pvp(static_cast<int>(current_stage_id_)); }

  // A fresh registry (tests); the old one is taken off its parent.
  static void clear();

 protected:
  stage_manager();

 private:
  stage_factory factory_;
  bool built_ = false;
  platform::listener_handle added_listener_;
  std::shared_ptr<stage_abstract> current_stage_;
  unsigned current_stage_id_ = 0;
  unsigned prev_stage_id_ = 0;
  std::map<unsigned, std::shared_ptr<stage_abstract>> stages_;
};

}  // namespace vesk::common_lib::stage
