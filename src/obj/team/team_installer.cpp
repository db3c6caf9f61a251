/*
 * Two start-up entries connect the sides to the battle code: one hands battle_manager a getter for
 * each side utility, the other puts three service objects into the service registry. Lower layers
 * then reach units and sides through those interfaces instead of including this folder.
 * battle_units keeps no state and forwards each request to the unit, the side or the side's
 * utility.
 */
#include "obj/team/team_installer.h"

#include <memory>
#include <optional>

#include "logic/battle/battle_manager.h"
#include "logic/services/battle_unit_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/team/my_side_parts.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/unit.h"

namespace vesk::obj::team {

void team_installer::install() {
  // Handed over as getters: each utility fixes its home line from the screen width when
  // it is first used, which has to stay the first lookup, not this installation.
  vesk::logic::battle::battle_manager::getInstance().set_util_teams(
      []() -> util::util_team_abstract& { return util::util_my_team::getInstance(); },
      []() -> util::util_team_abstract& { return util::util_enemy_team::getInstance(); });
}

namespace {

using any_unit = ::vesk::obj::unit::unit;

// The units and sides the battle registry holds, read for its notices and removals.
struct battle_units : ::vesk::logic::services::battle_unit_service {
  // The fields are read at the moment of the call, so the caller gets a snapshot that does not
  // follow the unit. The optional is always filled here.
  std::optional<::vesk::logic::services::battle_unit_info> get_info(const any_unit& in_unit) override {
    return ::vesk::logic::services::battle_unit_info{in_unit.team(),       in_unit.unit_type(),     in_unit.index(),
                                                     in_unit.name(),       in_unit.name_sub_type(), in_unit.star(),
                                                     in_unit.is_disposed()};
  }
  // A virtual call: the kind of side decides which of its lists gives up the unit, and the base
  // answers false.
  bool remove_unit_in_list(team_abstract& in_team, const std::shared_ptr<any_unit>& in_unit) override {
    return in_team.remove_unit_in_list(in_unit);
  }
  std::shared_ptr<any_unit> get_unit(int in_team, int in_unit_type, int in_unit_index, bool in_is_remove,
                                     bool in_is_only_dead) override {
    const auto* side = ::vesk::logic::battle::battle_manager::getInstance().get_util_team(in_team);
    // A team number without a utility gives null; otherwise the search and both flags are left to
    // that side's utility.
    return side ? side->get_unit(in_unit_type, in_unit_index, in_is_remove, in_is_only_dead) : nullptr;
  }
};

}  // namespace

void team_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::my_side_service>(
      std::make_shared<my_side_parts>());
  ::vesk::logic::services::registry::install<::vesk::logic::services::enemy_side_service>(
      std::make_shared<enemy_side_parts>());
  ::vesk::logic::services::registry::install<::vesk::logic::services::battle_unit_service>(
      std::make_shared<battle_units>());
}

VESK_START_UP(providers, team, &team_installer::install_providers)
VESK_START_UP(features, team, &team_installer::install)

}  // namespace vesk::obj::team
