// One battle logic frame of the bullet list: 200 live shots (straight and curved
// pictures, frame animations) advanced on battle time, none arriving meanwhile.
#include <benchmark/benchmark.h>

#include "obj/bullet/ui/bullet_list.h"
#include "support/shot_field.h"

namespace {

using namespace vesk;

void BM_BulletListFrame_200_shots(benchmark::State& state) {
  bench::shot_field field(200);
  auto& list = field.list();
  for (auto _ : state) list.update(1.0 / 60);
  state.counters["live"] = static_cast<double>(list.vec().size());
}
BENCHMARK(BM_BulletListFrame_200_shots)->Unit(benchmark::kMicrosecond);

}  // namespace
