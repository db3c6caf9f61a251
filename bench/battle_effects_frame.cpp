// One battle logic frame with 200 live shots (straight and curved pictures, frame
// animations) and 100 playing effects of the stage's effect group (frame animations on
// the animation clock, finished ones asked for again from the pool): the list's update,
// the clock's advance and the requests, no shot landing.
#include <benchmark/benchmark.h>

#include <memory>

#include "logic/enums.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/effect/ui/sprite_effect/sprite_effect_group.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_object_container.h"
#include "support/shot_field.h"

namespace {

using namespace vesk;

void BM_BattleFrame_200_shots_100_effects(benchmark::State& state) {
  logic::enums::HEIGHT = 768;
  bench::shot_field field(200);
  auto& list = field.list();
  auto scene = platform::make_node<platform::display_object_container>();
  obj::effect::ui::effect_group effects;
  auto& anim = platform::juggler::main();
  auto* sprites = effects.sprite();
  int next = 0;
  for (auto _ : state) {
    // Hits keep 100 effects on screen: finished ones are asked for again from the pool.
    while (sprites->active_count() < 100) effects.make(next++ % 2 ? 0 : 4, scene, 13.0 * (next % 100), 300, 0, 0, 0, 0);
    list.update(1.0 / 60);
    anim.advance_time(1.0 / 60);
  }
  state.counters["shots"] = static_cast<double>(list.vec().size());
  state.counters["effects"] = static_cast<double>(effects.sprite()->active_count());
  // The effects go before the field clears the disposed nodes and the clock.
  effects.dispose();
}
BENCHMARK(BM_BattleFrame_200_shots_100_effects)->Unit(benchmark::kMicrosecond);

}  // namespace
