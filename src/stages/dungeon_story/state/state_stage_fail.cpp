#include "stages/dungeon_story/state/state_stage_fail.h"

#include "conf.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/dungeon_story/game_data.h"

namespace vesk::stages::dungeon_story::state {

std::optional<int> state_stage_fail::failed_stage(
    ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract&) const {
  return game_data::stage();
}

void state_stage_fail::after_fail(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract&) {
  // The balancing build levels the party up once after every failure (those level-ups
  // skip their cost checks there).
  if (!conf::is_balancing_test_auto_level_up()) return;
  obj::hero::logic::hero_manager::getInstance().level_up(false, false);
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  if (const auto* party = pets.get_party_data_vec(-1))
    for (int index : *party)
      if (index >= 0) pets.level_up(index, false, false);
}

}  // namespace vesk::stages::dungeon_story::state
