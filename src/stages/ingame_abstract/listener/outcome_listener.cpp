/*
 * Translates game events into calls on the controller's handlers and keeps no state beyond the
 * subscriptions. Three events carry a bare side number in varying forms and share one path through
 * side_of; the others arrive as typed records. The callbacks hold a plain pointer to the
 * controller, so handles_ must be gone before the controller is.
 */
#include "stages/ingame_abstract/listener/outcome_listener.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "common_lib/event/common_event.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract::listener {

namespace {

// A side number sent as an int, a real or a JSON number; null otherwise.
std::optional<int> side_of(const platform::common_event& in_event) {
  const std::any* d = common_lib::event::event_data(in_event);
  if (!d) return std::nullopt;
  // The pointer form of any_cast needs the exact type and gives null on a mismatch instead of
  // throwing, so the forms can be tried in turn.
  if (const int* i = std::any_cast<int>(d)) return *i;
  // The cast drops the fraction: 1.0 gives 1, and 1.9 would too.
  if (const double* r = std::any_cast<double>(d)) return static_cast<int>(*r);
  if (const auto* j = std::any_cast<nlohmann::json>(d); j && j->is_number()) return j->get<int>();
  return std::nullopt;
}

}  // namespace

outcome_listener::outcome_listener(controller_abstract& in_controller) {
  using bm = logic::battle::battle_manager;
  using logic::game::game_enum;
  auto& h = logic::game::game_manager::getInstance();
  controller_abstract* c = &in_controller;
  // The inner callback copies c and the member pointer, because on_side and its parameters are
  // gone once the constructor returns, while the callback lives on.
  auto on_side = [this, &h, c](const char* in_name, void (controller_abstract::*in_fn)(int)) {
    handles_.push_back(platform::listen(h, in_name, [c, in_fn](const platform::common_event& in_e) {
      // An event with no readable side is dropped without calling the controller.
      if (auto side = side_of(in_e)) (c->*in_fn)(*side);
    }));
  };
  on_side(game_enum::EVENT_UNIT_DEAD_ING, &controller_abstract::onUnitDeadIng);
  on_side(game_enum::EVENT_REVIVAL_ONE, &controller_abstract::onRevivalOne);
  on_side(game_enum::EVENT_REVIVAL_OPPONENT, &controller_abstract::onRevivalOpponent);
  handles_.push_back(h.listen(bm::UNIT_DEAD, [c](const bm::unit_dead_data& in_d) { c->onUnitDead(in_d); }));
  handles_.push_back(h.listen(bm::REVIVAL_HERO, [c](const bm::revival_hero_data& in_d) { c->onRevivalHero(in_d); }));
  // Sent 1 ms late with the unit held weakly: a unit gone meanwhile is not finished.
  handles_.push_back(h.listen(bm::REVIVAL_COMPLETE, [c](const std::weak_ptr<obj::unit::unit>& in_unit) {
    // The locked pointer keeps the unit alive until the handler returns.
    if (auto u = in_unit.lock()) c->onRevivalComplete(u);
  }));
  handles_.push_back(
      h.listen(bm::HERO_REVIVAL_TIME_REFRESH, [c](double in_seconds) { c->onHeroRevivalTimeRefresh(in_seconds); }));
}

}  // namespace vesk::stages::ingame_abstract::listener
