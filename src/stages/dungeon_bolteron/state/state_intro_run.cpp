#include "stages/dungeon_bolteron/state/state_intro_run.h"

#include "logic/lang/lang_enum.h"

namespace vesk::stages::dungeon_bolteron::state {

std::uint32_t state_intro_run::mode_text() const { return logic::lang::lang_enum::DUNGEON_BOLTERON; }

}  // namespace vesk::stages::dungeon_bolteron::state
