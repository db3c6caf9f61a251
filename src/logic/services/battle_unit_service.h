#pragma once
// What the battle registry reads of the units and sides it holds: a unit's side, kind,
// name and star, the taking of a unit off its side's lists, and a unit found on a side
// by kind and index. Provided by the unit package (installed from its own installer); the null
// stand-in knows no unit, and the registry then refuses as it does for a missing one.
#include <memory>
#include <optional>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::team {
class team_abstract;
}

namespace vesk::logic::services {

// A unit as the registry's notices and removals read it.
struct battle_unit_info {
  int team = 0;
  int unit_type = -1;
  int index = -1;
  std::string name;
  int name_sub_type = 0;
  int star = 0;
  bool is_disposed = false;
  bool operator==(const battle_unit_info&) const = default;
};

class battle_unit_service {
 public:
  virtual ~battle_unit_service() = default;

  // The unit's side, kind, name, star and disposal; empty for a unit the provider
  // cannot read.
  virtual std::optional<battle_unit_info> get_info(const obj::unit::unit& in_unit) = 0;
  // team_abstract.remove_unit_in_list: the side takes the unit out of its list, which
  // disposes it; false when no list of the side held it.
  virtual bool remove_unit_in_list(obj::team::team_abstract& in_team,
                                   const std::shared_ptr<obj::unit::unit>& in_unit) = 0;
  // util_team_abstract.get_unit on the side utility of that team index: the first unit
  // of that type and table index; null when the side has none.
  virtual std::shared_ptr<obj::unit::unit> get_unit(int in_team, int in_unit_type, int in_unit_index, bool in_is_remove,
                                                    bool in_is_only_dead) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_battle_unit_service : public battle_unit_service {
 public:
  std::optional<battle_unit_info> get_info(const obj::unit::unit&) override { return std::nullopt; }
  bool remove_unit_in_list(obj::team::team_abstract&, const std::shared_ptr<obj::unit::unit>&) override {
    return false;
  }
  std::shared_ptr<obj::unit::unit> get_unit(int, int, int, bool, bool) override { return nullptr; }
};

VESK_SERVICE_SLOT(battle_unit_service, battle_units, "obj/team/team_installer.h")

}  // namespace vesk::logic::services
