#pragma once
// The appear move lives beside the appear state.
#include "stages/dungeon_trial/state/state_monster_appear.h"
