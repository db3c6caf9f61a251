// The effects' share of what the unit shows (deco_parts): the speech bubble over its head
// and the magic circle under it, joined when the program starts.
#include <memory>

#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/effect/ui/bubble_msg_effect.h"
#include "obj/effect/ui/magic_circle_effect.h"
#include "obj/unit/deco/deco_parts.h"

namespace vesk::obj::effect {

namespace {

struct unit_effects : ::vesk::obj::unit::deco::null_deco_share {
  std::shared_ptr<::vesk::obj::unit::deco::speech_bubble> make_speech_bubble() override {
    return ui::bubble_msg_effect::create();
  }
  std::shared_ptr<::vesk::obj::unit::deco::magic_circle> make_magic_circle(double in_unit_width) override {
    return ui::magic_circle_effect::create(in_unit_width);
  }
};

// The share joins when the program starts: it is wiring, and a unit's scenes made in a
// test find it whatever services the test installs.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::deco::deco_share>("effect",
                                                                               std::make_shared<unit_effects>());
}
VESK_START_UP(wiring, effect, &join_shares)

}  // namespace

}  // namespace vesk::obj::effect
