#pragma once
// The field buff doll of a battle stage (layer 4) as the stage reaches it.
#include "obj/buff_doll/ui/buff_doll.h"

namespace vesk::stages::ingame_abstract::game_ui {

using buff_doll = obj::buff_doll::ui::buff_doll;

}  // namespace vesk::stages::ingame_abstract::game_ui
