#pragma once
// Scene layer 14 of the boss dungeon: the act dungeons' UI layer with the boss material slot row (a slot per material
// as it first drops). Built when it enters the tree; owned by its stage.
#include <memory>

#include "contents/material/ui/reward_slot/reward_slot_group.h"
#include "stages/ingame_abstract/act_dungeon/scene/act_ui_scene.h"

namespace vesk::stages::dungeon_boss::scene {

class ui_scene
    : public ingame_abstract::act_dungeon::scene::act_ui_scene<contents::material::ui::reward_slot::reward_slot_group> {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }

  contents::material::ui::reward_slot::reward_slot_group* material_slot() const { return slot_group(); }

 protected:
  ui_scene() = default;
};

}  // namespace vesk::stages::dungeon_boss::scene
