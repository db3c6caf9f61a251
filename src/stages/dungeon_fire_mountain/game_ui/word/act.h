#pragma once
// The fire mountain's act word is the act dungeons' "ACT {0}".
#include "stages/ingame_abstract/act_dungeon/game_ui/word/act.h"

namespace vesk::stages::dungeon_fire_mountain::game_ui::word {
using act = ingame_abstract::act_dungeon::game_ui::word::act;
}
