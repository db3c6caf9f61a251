// The buffs' share of what the unit shows (deco_parts): the buff marks over its head,
// joined when the program starts.
#include <memory>

#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/buff/ui/buff_list.h"
#include "obj/unit/deco/deco_parts.h"

namespace vesk::obj::buff {

namespace {

struct unit_buff_marks : ::vesk::obj::unit::deco::null_deco_share {
  std::shared_ptr<::vesk::obj::unit::deco::buff_marks> make_buff_marks() override { return ui::buff_list::create(); }
};

// The share joins when the program starts: it is wiring, and a unit's scenes made in a
// test find it whatever services the test installs.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::deco::deco_share>("buff",
                                                                               std::make_shared<unit_buff_marks>());
}
VESK_START_UP(wiring, buff, &join_shares)

}  // namespace

}  // namespace vesk::obj::buff
