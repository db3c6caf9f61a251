#pragma once
// The fail state lives beside the clear state.
#include "stages/dungeon_trial/state/state_clear.h"
