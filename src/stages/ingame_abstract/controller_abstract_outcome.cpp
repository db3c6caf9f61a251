// Unit death, revival and the outcome of a battle.
#include <nlohmann/json.hpp>

#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract {

// TODO: the death, revival and outcome handlers come with their utilities.
void controller_abstract::add_event_outcome() {}
bool controller_abstract::is_failed(bool) const { return false; }
bool controller_abstract::is_clear(bool) const { return false; }
bool controller_abstract::set_unit_dead(int, int) { return false; }
bool controller_abstract::check_slime_exception(double) { return false; }
bool controller_abstract::check_fail() { return false; }
bool controller_abstract::check_clear() { return false; }
bool controller_abstract::revival_hero(double, int) { return false; }
void controller_abstract::onStagePass() {}
void controller_abstract::onUnitDeadIng(int) {}
void controller_abstract::onUnitDead(const nlohmann::json&) {}
void controller_abstract::onRevivalHero(const nlohmann::json&) {}
void controller_abstract::onRevivalOne(int) {}
void controller_abstract::onRevivalComplete(const unit_ptr&) {}
void controller_abstract::onRevivalOpponent(int) {}
void controller_abstract::onHeroRevivalTimeRefresh(double) {}

}  // namespace vesk::stages::ingame_abstract
