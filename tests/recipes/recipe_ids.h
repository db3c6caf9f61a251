#pragma once
// The ids of this program's own kinds, one for each recipe of docs/guide.md, declared beside the
// game's id lists rather than in them: the game never knows them. Each line has the shape of
// its list's line and takes the place of that line in the recipe.
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "obj/reward/logic/reward_enum.h"

// A window opened from a lobby menu: the window's kind and the menu's kind.
VESK_DECLARE_POPUP_KIND(POPUP_RECIPE_WINDOW, 2001)
VESK_DECLARE_MENU_KIND(RECIPE, 90)

// A side dungeon: its stage id and its result window's kind.
VESK_DECLARE_STAGE_ID(ID_DUNGEON_RECIPE, 90)
VESK_DECLARE_POPUP_KIND(POPUP_RECIPE_RESULT, 2002)

// A reward type.
VESK_DECLARE_REWARD_TYPE(RECIPE, 90)

namespace vesk::test::recipes {

// The side dungeon's game type. The game types are plain constants of logic/game/game_enum.h,
// read through the stage kinds' descriptors; this one is a number no game kind plays.
inline constexpr int GAME_TYPE_DUNGEON_RECIPE = 90;

}  // namespace vesk::test::recipes
