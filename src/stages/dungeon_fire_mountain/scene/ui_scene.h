#pragma once
// Scene layer 14 of the fire mountain: the act dungeons' UI layer with the ingredient slot row.
// Built when it enters the tree; owned by its stage.
#include <memory>

#include "contents/ingredient/ui/reward_slot/reward_slot_group.h"
#include "stages/ingame_abstract/act_dungeon/scene/act_ui_scene.h"

namespace vesk::stages::dungeon_fire_mountain::scene {

class ui_scene : public ingame_abstract::act_dungeon::scene::act_ui_scene<
                     contents::ingredient::ui::reward_slot::reward_slot_group> {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }

  contents::ingredient::ui::reward_slot::reward_slot_group* reward_slot() const { return slot_group(); }

 protected:
  ui_scene() = default;
};

}  // namespace vesk::stages::dungeon_fire_mountain::scene
