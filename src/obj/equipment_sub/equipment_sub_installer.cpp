// The weapon companions' share of what the unit shows (deco_parts): the list of a unit's
// companions, joined when the program starts.
#include <memory>

#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/equipment_sub/ui/equipment_sub_list.h"
#include "obj/unit/deco/deco_parts.h"

namespace vesk::obj::equipment_sub {

namespace {

struct unit_equipment_subs : ::vesk::obj::unit::deco::null_deco_share {
  std::shared_ptr<::vesk::obj::unit::deco::equipment_subs> make_equipment_subs(
      const std::shared_ptr<::vesk::obj::unit::unit>& in_owner) override {
    return ui::equipment_sub_list::create(in_owner);
  }
};

// The share joins when the program starts: it is wiring, and a unit made in a test finds
// it whatever services the test installs.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::deco::deco_share>("equipment_sub",
                                                                               std::make_shared<unit_equipment_subs>());
}
VESK_START_UP(wiring, equipment_sub, &join_shares)

}  // namespace

}  // namespace vesk::obj::equipment_sub
