#pragma once
// The HUD layer of a room dungeon played again and again (the dragon hunt, the trial).
// Its bars follow the stored level of the dungeon read when the layer is built: on the
// first play (level below 2) the main dungeon's bottom bar and the level-up character
// bar with its dark layer, on replays the act dungeons' bottom bar (no touch rewards,
// sleep or level-up buttons) and the dungeon character bar (skill mode only). A replay started inside the stage keeps
// the layer it was built with.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::scene {

class ui_scene_replay_abstract : public ui_scene_abstract {
 public:
  ~ui_scene_replay_abstract() override;

  // Whether the layer was built with the replays' bars.
  bool is_replay_hud() const { return is_replay_hud_; }

 protected:
  explicit ui_scene_replay_abstract(double in_info_icon_pos_y);
  // Reads the stored level of dungeon in_dungeon_id and adds the bottom bar it calls for.
  void init_hud_btm_by_level(int in_dungeon_id);
  // The character bar at (in_x, in_y), with its dark layer on the first play.
  void init_character_info_by_level(double in_x = CHARACTER_INFO_X, double in_y = CHARACTER_INFO_Y);

 private:
  bool is_replay_hud_ = false;
};

}  // namespace vesk::stages::ingame_abstract::scene
