/*
 * Supplies the language key of the mode name shown while the party runs in.
 */
#include "stages/dungeon_infinity/state/state_intro_run.h"

#include "logic/lang/lang_enum.h"

namespace vesk::stages::dungeon_infinity::state {

std::uint32_t state_intro_run::mode_text() const { return logic::lang::lang_enum::INFINITY_MODE_ING; }

}  // namespace vesk::stages::dungeon_infinity::state
