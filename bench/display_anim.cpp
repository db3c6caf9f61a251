// Animation clocks, particles and skeletons under load, without rasterising.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/particle/particle_system.h"
#include "platform/display/quad.h"
#include "platform/display/render_support.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "platform/display/skeleton/skeleton_factory.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/skeleton/skpk_format.h"
#include "platform/display/texture.h"

using namespace vesk::platform;

namespace {

void advance_10000_tweens(benchmark::State& state) {
  juggler clock;
  std::vector<std::shared_ptr<quad>> nodes;
  // Durations run from 1.0 to 1.6 s in seven steps, so the tweens do not all turn round on the
  // same frame.
  for (int i = 0; i < 10000; ++i) {
    auto q = quad::create(4, 4);
    // Endless yoyo: every tween stays alive for the whole run.
    clock.tween_to(q, 1.0 + (i % 7) * 0.1)->move_to(100, 50).set_repeat_count(0).set_reverse(true);
    nodes.push_back(q);
  }
  // One tiny step before the loop keeps the work of the very first advance out of the measurement.
  clock.advance_time(0.001);
  for (auto _ : state) clock.advance_time(1.0 / 60);
  state.counters["tweens"] = clock.num_objects();
}
BENCHMARK(advance_10000_tweens)->Unit(benchmark::kMillisecond);

// Answers a system already in its steady state: 200 steps of 1/60 s are about 3.3 s, longer than
// the lifespan of 2 plus its variance of 0.5, so by then old particles expire while new ones
// appear.
std::shared_ptr<particle_system> busy_system() {
  particle_config c;
  c.max_particles = 5000;
  c.lifespan = 2;
  c.lifespan_variance = 0.5f;
  c.speed = 80;
  c.speed_variance = 40;
  c.angle_variance = 180;
  c.gravity_y = 50;
  c.radial_acceleration = 10;
  c.tangential_acceleration = 5;
  c.start_size = 12, c.finish_size = 2;
  c.rotation_end = 180;
  auto ps = particle_system::create(c, texture::from_pixels(8, 8, std::vector<uint32_t>(64, 0xFFFFFFFF)));
  ps->start();
  for (int i = 0; i < 200; ++i) ps->advance_time(1.0 / 60);
  return ps;
}

void advance_5000_particles(benchmark::State& state) {
  // Seeded before busy_system(), whose warm-up already draws random numbers.
  seed_random(1);
  auto ps = busy_system();
  for (auto _ : state) ps->advance_time(1.0 / 60);
  state.counters["particles"] = ps->num_particles();
}
BENCHMARK(advance_5000_particles)->Unit(benchmark::kMillisecond);

// The system is not advanced inside the loop, so each iteration builds the mesh of the same
// particles and simulation cost stays out of the figure.
void mesh_5000_particles(benchmark::State& state) {
  seed_random(1);
  auto ps = busy_system();
  null_render_support support;
  for (auto _ : state) {
    support.begin({});
    support.push_node(*ps);
    ps->render(support);
    support.pop_node();
    support.end();
  }
  state.counters["particles"] = ps->num_particles();
}
BENCHMARK(mesh_5000_particles)->Unit(benchmark::kMillisecond);

// 30 bones in a tree of three chains, a slot per bone, every bone rotating and moving.
skeleton_package thirty_bone_package() {
  skeleton_armature_data a;
  a.name = "crowd";
  for (int i = 0; i < 30; ++i) {
    // Bone 0 is the root and bones 1 and 2 hang on it; from 3 on the parent is i - 3, so 3 hangs
    // on 0, 4 on 1 and 5 on 2. A parent's index is always lower than its child's.
    int parent = i == 0 ? -1 : (i < 3 ? 0 : i - 3);
    a.bones.push_back({"b" + std::to_string(i), parent, {10, 0, 15, 1, 1}});
    a.slots.push_back({"s" + std::to_string(i), i, 0, 0xFFFFFFFF, i, {{"parts/p", {}, 0.5f, 0.5f}}});
  }
  skeleton_animation_data an;
  an.name = "run";
  an.duration = 1;
  an.play_times = 0;
  for (int i = 0; i < 30; ++i) {
    // The last key at 1 s repeats the first and matches the duration, so a loop has no jump.
    an.bone_timelines.push_back({i, bone_timeline_kind::rotate, {{0, 0, 0}, {0.5f, 30, 0}, {1, 0, 0}}});
    an.bone_timelines.push_back({i, bone_timeline_kind::translate, {{0, 0, 0}, {0.5f, 2, 1}, {1, 0, 0}}});
  }
  an.events = {{0.5f, "step"}};
  a.animations = {an};
  skeleton_package p;
  p.armatures = {a};
  return p;
}

void advance_50_armatures_of_30_bones(benchmark::State& state) {
  skeleton_factory factory;
  // The package is written to bytes and parsed back, so the armatures come from the packed format;
  // this happens once, before timing.
  auto bytes = skpk_format::write(thirty_bone_package());
  factory.parse_data("crowd", bytes);
  skeleton_world_clock clock;
  std::vector<std::shared_ptr<armature>> crowd;
  for (int i = 0; i < 50; ++i) {
    auto a = factory.build_armature("crowd");
    a->play("run");
    // Offsets from 0 to about 0.64 s spread the crowd over the one-second cycle, so the armatures
    // are not all in the same pose. play() has to come first to give the advance an animation to
    // move.
    a->advance_time(i * 0.013);
    clock.add(a);
    crowd.push_back(a);
  }
  for (auto _ : state) {
    clock.advance_time(1.0 / 60);
    // Posing includes the world matrices of every bone and slot.
    for (auto& a : crowd) benchmark::DoNotOptimize(a->bounds());
  }
  // A constant, 1,500, not a count taken from the crowd: it must be changed together with the loop
  // above and the package.
  state.counters["bones"] = 50 * 30;
}
BENCHMARK(advance_50_armatures_of_30_bones)->Unit(benchmark::kMillisecond);

}  // namespace
