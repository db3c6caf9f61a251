#pragma once
// The battle UI scene of a battle stage (layer 14): the kind makes it, the base stage
// disposes it.
// TODO: the battle HUD builds its contents (bottom HUD, skill bar, character bar,
// speed-buff icon, boss gauge); until then it is an empty container.
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::scene {

class ui_scene_abstract : public platform::display_object_container {};

}  // namespace vesk::stages::ingame_abstract::scene
