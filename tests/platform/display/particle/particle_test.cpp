// Particle descriptions and the emitter's life cycle, on a hand-driven clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/trace.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_anim_fixture.h"
#include "platform/display/display_events.h"
#include "platform/display/particle/particle_system.h"
#include "platform/display/placeholder.h"
#include "platform/display/render_support.h"
#include "platform/display/texture.h"

namespace vesk::platform {
namespace {

using display_anim_test::read_fixture;

// Turns emitter descriptions into configurations, builds particle systems from them and steps
// those by hand, either directly or through the main juggler, then checks live counts, bounds and
// completion events. No real time passes, so each expected number follows from the step sizes. The
// random seed, the placeholder registry, the default jugglers and the trace sink are shared by the
// whole process, so the fixture resets them around each test.
class particle_test : public ::testing::Test {
 protected:
  void SetUp() override {
    seed_random(7);
    placeholder::clear();
    juggler::reset_defaults();
  }
  // A test's sink may capture a local vector by reference; that vector is gone once the body ends,
  // so the sink must not outlive the test.
  void TearDown() override {
    juggler::reset_defaults();
    set_trace_sink(nullptr);
    placeholder::clear();
  }
  std::shared_ptr<texture> white_ = texture::from_pixels(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF));
};

// A missing fixture reads as an empty string, which parse refuses, so the ASSERT stops the test
// before c is dereferenced.
TEST_F(particle_test, parses_the_designer_form) {
  auto c = particle_config::parse(read_fixture("spark.pex"));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->texture_name, "spark.png");
  EXPECT_EQ(c->emitter, particle_config::emitter_kind::gravity);
  EXPECT_FLOAT_EQ(c->source_x, 40);
  EXPECT_FLOAT_EQ(c->source_x_variance, 5);
  EXPECT_FLOAT_EQ(c->lifespan, 0.5f);
  EXPECT_FLOAT_EQ(c->lifespan_variance, 0.1f);
  EXPECT_FLOAT_EQ(c->gravity_y, 200);
  EXPECT_EQ(c->start_color, (particle_color{1, 0.5f, 0, 1}));
  EXPECT_FLOAT_EQ(c->finish_color.a, 0);
  EXPECT_EQ(c->max_particles, 40);
  EXPECT_FLOAT_EQ(c->finish_size_variance, 1);  // element spelt with a capital F
  EXPECT_FLOAT_EQ(c->duration, 0.3f);
  EXPECT_FLOAT_EQ(c->rotation_end, 90);
  EXPECT_TRUE(c->additive());
}

TEST_F(particle_test, refuses_what_is_not_a_description_and_defaults_missing_fields) {
  std::string error;
  EXPECT_FALSE(particle_config::parse("<particleEmitterConfig><speed value=", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(particle_config::parse("<TextureAtlas/>", &error));
  EXPECT_FALSE(particle_config::parse("", &error));

  // A bad field does not sink the whole description: a negative count becomes 0, and fields left
  // out keep their defaults.
  auto c = particle_config::parse(
      "<particleEmitterConfig><emitterType value='1'/><maxParticles value='-5'/>"
      "<speed value='nan'/><maxRadius value='50'/></particleEmitterConfig>");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->emitter, particle_config::emitter_kind::radial);
  EXPECT_EQ(c->max_particles, 0);
  EXPECT_FLOAT_EQ(c->speed, 0);  // not a number: the default
  EXPECT_FLOAT_EQ(c->max_radius, 50);
  EXPECT_FALSE(c->additive());
}

TEST_F(particle_test, particle_counts_stay_within_what_a_screen_shows) {
  // A description asking for more live particles than an emitter may hold is refused.
  for (const char* count : {"2001", "100000", "1e12"}) {
    // Declared inside the loop so that the message checked below belongs to this count. 1e12 does
    // not fit a 32-bit int, so a check made only after narrowing could miss it.
    std::string error;
    EXPECT_FALSE(particle_config::parse(
        std::string("<particleEmitterConfig><maxParticles value='") + count + "'/></particleEmitterConfig>", &error))
        << count;
    EXPECT_NE(error.find("maxParticles"), std::string::npos) << count << ": " << error;
  }
  auto at_cap = particle_config::parse(
      "<particleEmitterConfig><maxParticles value='2000'/>"
      "<particleLifeSpan value='0.001'/></particleEmitterConfig>");
  ASSERT_TRUE(at_cap);
  // Lives of a thousandth of a second ask for two million births a second: one step
  // still makes no more than a frame's worth.
  auto ps = particle_system::create(*at_cap, white_);
  ps->start(1.0);
  ps->advance_time(1.0 / 60);
  // Two million births a second would be about 33,000 in this 1/60 s step. Some particles must
  // still be left at its end, though the life asked for is shorter than the step.
  EXPECT_LE(ps->num_particles(), particle_system::MAX_SPAWNS_PER_STEP);
  EXPECT_GT(ps->num_particles(), 0);
  // A configuration made in code is held to the same bound.
  particle_config big;
  // No parse has looked at this configuration, so create has to apply the limit itself. Unbounded,
  // a million particles over 100 s lives would mean 10,000 births a second, or 100,000 after the
  // ten seconds stepped below.
  big.max_particles = 1000000;
  big.lifespan = 100;
  auto built = particle_system::create(big, white_);
  EXPECT_EQ(built->capacity(), particle_config::MAX_PARTICLES);
  built->start(100.0);
  for (int i = 0; i < 600; ++i) built->advance_time(1.0 / 60);
  EXPECT_LE(built->num_particles(), particle_config::MAX_PARTICLES);
}

TEST_F(particle_test, emits_up_to_capacity_and_completes_after_the_last_particle_dies) {
  auto ps = particle_system::create(*particle_config::parse(read_fixture("spark.pex")), white_);
  EXPECT_EQ(ps->blend_mode(), blend_mode::add);
  int completes = 0;
  ps->hold(vesk::platform::listen(*ps, display_events::COMPLETE, [&](const common_event&) { ++completes; }));
  auto& clock = juggler::main();
  clock.add(std::static_pointer_cast<animatable>(ps));

  ps->start(0.3);
  int peak = 0;
  for (int i = 0; i < 19; ++i) {  // 0.3 s of emission in 1/60 s frames, and one more
    clock.advance_time(1.0 / 60);
    peak = std::max(peak, ps->num_particles());
    EXPECT_LE(ps->num_particles(), ps->capacity());
  }
  // 40 particles over a 0.5 s life give about 80 births a second, so about 24 in 0.3 s. The
  // shortest life is 0.4 s, so none has died yet and completion must wait.
  EXPECT_GT(peak, 15);
  EXPECT_FALSE(ps->is_emitting());
  EXPECT_EQ(completes, 0);  // particles still alive
  // Gravity and speed point down: living particles are below the emitter.
  EXPECT_GT(ps->get_bounds(ps.get()).bottom(), 30);
  // The frame limit makes a system that never empties fail the next check instead of hanging the
  // test.
  for (int i = 0; i < 60 && ps->num_particles() > 0; ++i) clock.advance_time(1.0 / 60);
  EXPECT_EQ(ps->num_particles(), 0);
  clock.advance_time(1.0 / 60);
  clock.advance_time(1.0);
  EXPECT_EQ(completes, 1);  // once, not per step
}

TEST_F(particle_test, stop_lets_particles_die_and_clear_drops_them_without_completion) {
  auto ps = particle_system::create(*particle_config::parse(read_fixture("spark.pex")), white_);
  int completes = 0;
  ps->hold(vesk::platform::listen(*ps, display_events::COMPLETE, [&](const common_event&) { ++completes; }));
  // The fixture's own duration is 0.3 s, yet the system must still be emitting after the 1.5 s
  // stepped here: start without an argument does not take the duration from the description.
  ps->start();  // endless
  for (int i = 0; i < 30; ++i) ps->advance_time(0.05);
  EXPECT_TRUE(ps->is_emitting());
  EXPECT_GT(ps->num_particles(), 0);
  ps->stop();
  int alive = ps->num_particles();
  ps->advance_time(0.05);
  EXPECT_LE(ps->num_particles(), alive);  // no new ones
  // With the step before, this covers 1.05 s, longer than the longest life of 0.6 s, so the last
  // particle dies and completion fires.
  for (int i = 0; i < 20; ++i) ps->advance_time(0.05);
  EXPECT_EQ(completes, 1);

  ps->start();
  ps->advance_time(0.1);
  // Clearing empties the system at once, and the next step must not take that for a natural end:
  // the count stays at the 1 left by the first run.
  ps->stop(true);
  EXPECT_EQ(ps->num_particles(), 0);
  ps->advance_time(0.1);
  EXPECT_EQ(completes, 1);
}

TEST_F(particle_test, settings_are_writable_and_apply_to_new_particles) {
  auto ps = particle_system::create(*particle_config::parse(read_fixture("spark.pex")), white_);
  ps->set_emitter_x(500);
  ps->set_emitter_y(-200);
  ps->set_emitter_x_variance(0);
  ps->set_lifespan(3);
  ps->set_lifespan_variance(0);
  // With no speed and no gravity, particles stay where they are born, so the centre of the bounds
  // gives the emitter position.
  ps->config().speed = 0;
  ps->config().speed_variance = 0;
  ps->config().gravity_y = 0;
  EXPECT_FLOAT_EQ(ps->lifespan(), 3);
  ps->start(0.5);
  ps->advance_time(0.5);
  auto b = ps->get_bounds(ps.get());
  EXPECT_NEAR(b.x + b.width / 2, 500, 1);
  EXPECT_NEAR(b.y + b.height / 2, -200, 1);
  // The particles are now at most 2.5 s old: alive under the new 3 s life, but long dead under the
  // fixture's 0.4 to 0.6 s.
  ps->advance_time(2.0);
  EXPECT_GT(ps->num_particles(), 0);  // the longer life is in force
  ps->set_lifespan(0);
  EXPECT_GT(ps->lifespan(), 0);  // never a zero life
}

TEST_F(particle_test, radial_emitter_circles_the_source) {
  particle_config c;
  c.emitter = particle_config::emitter_kind::radial;
  c.source_x = 100, c.source_y = 100;
  // Equal radii keep the distance constant over the whole life, and the zero size below shrinks
  // the particle to a point, so the bounds give its exact position.
  c.max_radius = 50, c.min_radius = 50;
  c.rotate_per_second = 90;
  c.lifespan = 10;
  c.max_particles = 1;
  c.start_size = c.finish_size = 0;
  auto ps = particle_system::create(c, white_);
  ps->start(0.01);
  for (int i = 0; i < 10; ++i) ps->advance_time(0.1);
  auto b = ps->get_bounds(ps.get());  // the source and the particle
  // The source sits at one corner of the bounds and the particle at the opposite one, so on each
  // axis the edge that is not 100 is the particle's. A particle at (60, 130) gives dx = -40 and dy
  // = 30, a distance of 50.
  float dx = (b.x == 100 ? b.right() : b.x) - 100, dy = (b.y == 100 ? b.bottom() : b.y) - 100;
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 50, 0.5);
}

TEST_F(particle_test, a_missing_texture_draws_a_placeholder_traced_once) {
  std::vector<std::string> lines;
  // Set before the systems are created, because the missing texture is reported during creation.
  set_trace_sink([&](const std::string& l) { lines.push_back(l); });
  auto c = *particle_config::parse(read_fixture("spark.pex"));
  auto a = particle_system::create(c, nullptr);
  auto b = particle_system::create(c, nullptr);
  ASSERT_TRUE(a->get_texture());
  EXPECT_TRUE(a->get_texture()->is_placeholder());
  int traced = 0;
  // Counts only lines naming the texture, so other trace output does not matter. Both systems lack
  // the same one, and the second must add no line.
  for (const auto& l : lines) traced += l.find("spark.png") != std::string::npos;
  EXPECT_EQ(traced, 1);

  a->start(0.2);
  a->advance_time(0.1);
  null_render_support support;
  support.begin({});
  ASSERT_TRUE(support.push_node(*a));
  a->render(support);
  support.pop_node();
  support.end();
  // Each particle is a quad of four vertices, so 8 live particles would give 32.
  EXPECT_EQ(support.vertex_count(), a->num_particles() * 4);
}

TEST_F(particle_test, a_listener_may_dispose_the_system_on_completion) {
  auto ps = particle_system::create(*particle_config::parse(read_fixture("spark.pex")), white_);
  std::weak_ptr<particle_system> weak = ps;
  // The listener runs in the middle of a clock step and drops the test's own pointer there. It
  // captures ps by reference; a captured copy would be one more owner and keep the system alive.
  ps->hold(
      vesk::platform::listen(*ps, display_events::COMPLETE, [&](const common_event&) { ps->dispose(), ps.reset(); }));
  auto& clock = juggler::main();
  clock.add(std::static_pointer_cast<animatable>(ps));
  ps->start(0.05);
  // Goes on stepping long after the disposal, to show that the clock copes with an object removed
  // during its own step and keeps no entry for it.
  for (int i = 0; i < 100; ++i) clock.advance_time(0.05);
  EXPECT_FALSE(ps);
  EXPECT_EQ(clock.num_objects(), 0);
}

}  // namespace
}  // namespace vesk::platform
