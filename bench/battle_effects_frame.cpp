// One battle logic frame with 200 live shots (straight and curved pictures, frame
// animations) and 100 playing effects of the stage's effect group (frame animations on
// the animation clock, finished ones asked for again from the pool): the list's update,
// the clock's advance and the requests, no shot landing.
#include <benchmark/benchmark.h>

#include <memory>

#include "logic/enums.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/effect/ui/sprite_effect/sprite_effect_group.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "platform/core/clock.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/event_loop.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_object.h"
#include "platform/display/display_object_container.h"

namespace {

using namespace vesk;

class bench_unit : public obj::unit::unit {
 public:
  explicit bench_unit(int in_team) : unit(in_team, 1, in_team, 0, -1, -1, false) {}
  int unit_type() const override { return 2; }
  void start(double in_x, double in_y) {
    init();
    init_brain("s", 0);
    data()->set_base_info(&base_);
    set_rect(40, 60);
    set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    reset();
    stat()->set_origin_hp(1e12);
    data()->reset_hp(1e12);
  }

 private:
  obj::unit::stat::unit_base_stat base_;
};

void BM_BattleFrame_200_shots_100_effects(benchmark::State& state) {
  auto clock = platform::install_fake_clock();
  logic::enums::WIDTH = 1360;
  logic::enums::HEIGHT = 768;
  auto from = platform::make_node<bench_unit>(1);
  auto to = platform::make_node<bench_unit>(2);
  from->start(100, 400);
  to->start(5e8, 400);  // far enough that no shot lands during the measurement
  auto list = obj::bullet::ui::bullet_list::create();
  auto& bm = obj::bullet::logic::bullet_manager::getInstance();
  auto h = platform::listen(bm, obj::bullet::logic::bullet_manager::EVENT_MAKE_BULLET, [&](const auto& in_e) {
    list->make_item(*in_e.template get<obj::bullet::logic::data::bullet_obj_ptr>());
  });
  const int types[] = {0, 7, 40, 45};
  for (int i = 0; i < 200; ++i)
    bm.make_bullet(from, to, 10, 10, 0, types[i % 4], 0, 0, -1, nullptr, 0, 0, 0, false, 0, 0, false, false, 0, false);
  auto scene = platform::make_node<platform::display_object_container>();
  obj::effect::ui::effect_group effects;
  auto& anim = platform::juggler::main();
  auto* sprites = effects.sprite();
  int next = 0;
  for (auto _ : state) {
    // Hits keep 100 effects on screen: finished ones are asked for again from the pool.
    while (sprites->active_count() < 100) effects.make(next++ % 2 ? 0 : 4, scene, 13.0 * (next % 100), 300, 0, 0, 0, 0);
    list->update(1.0 / 60);
    anim.advance_time(1.0 / 60);
  }
  state.counters["shots"] = static_cast<double>(list->vec().size());
  state.counters["effects"] = static_cast<double>(effects.sprite()->active_count());
  h.reset();
  effects.dispose();
  list->dispose();
  platform::display_object::collect_disposed();
  platform::event_loop::getInstance().clear();
  platform::set_clock(nullptr);
}
BENCHMARK(BM_BattleFrame_200_shots_100_effects)->Unit(benchmark::kMicrosecond);

}  // namespace
