// Skeletons, placeholders and particles through the headless renderer.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/clock.h"
#include "platform/display/display_anim_fixture.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_renderer.h"
#include "platform/display/particle/particle_system.h"
#include "platform/display/placeholder.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "platform/display/skeleton/skeleton_factory.h"
#include "platform/display/skeleton/skpk_format.h"
#include "platform/display/texture.h"

namespace vesk::platform {
namespace {

using display_anim_test::read_fixture;
using display_anim_test::screen;

// A body (red, 8x16) with an arm (blue, 8x8) to its upper right, turned by the animation.
skeleton_package two_part_package() {
  skeleton_package p;
  p.atlas_xml = read_fixture("parts.xml");
  std::string png = read_fixture("parts.png");
  p.atlas_png.assign(png.begin(), png.end());
  skeleton_armature_data a;
  a.name = "doll";
  a.bones = {{"root", -1, {}}, {"arm", 0, {4, -12, 0, 1, 1}}};
  a.slots = {{"body", 0, 0, 0xFFFFFFFF, 0, {{"parts/body", {0, -8, 0, 1, 1}, 0.5f, 0.5f}}},
             {"arm", 1, 0, 0xFFFFFFFF, 1, {{"parts/arm", {}, 0, 0}}}};
  skeleton_animation_data raise;
  raise.name = "raise";
  raise.duration = 1;
  raise.bone_timelines = {{1, bone_timeline_kind::rotate, {{0, 0, 0}, {1, -90, 0}}}};
  a.animations = {raise};
  p.armatures = {a};
  return p;
}

class draw_test : public ::testing::Test {
 protected:
  void SetUp() override { placeholder::clear(); }
  void TearDown() override { placeholder::clear(); }
};

TEST_F(draw_test, an_armature_draws_its_parts_where_its_bones_put_them) {
  skeleton_factory factory;
  ASSERT_TRUE(factory.parse_data("doll", skpk_format::write(two_part_package())));
  auto doll = factory.build_armature("doll");
  auto root = display_object_container::create();
  auto back = display_object_container::create();
  root->add_child(back);
  doll->display()->set_position(20, 30);
  doll->display()->set_scale(2);
  back->add_child(doll->display());
  ASSERT_TRUE(capture_png(*root, screen("armature_rest.png")));
  auto rest = capture_pixels(*root);
  ASSERT_GT(rest.width, 0);
  // Bounds of the doll in the root: body x 12..28, y -2..30 at scale 2; arm x 28..44, y 6..22.
  auto b = doll->display()->get_bounds(root.get());
  EXPECT_FLOAT_EQ(b.x, 12);
  EXPECT_FLOAT_EQ(b.right(), 44);
  int ox = static_cast<int>(b.x), oy = static_cast<int>(b.y);
  EXPECT_EQ(rest.at(20 - ox, 14 - oy) & 0xFFFFFF00, 0xFF000000u);  // body: red
  EXPECT_EQ(rest.at(36 - ox, 14 - oy) & 0xFFFFFF00, 0x0000FF00u);  // arm: blue

  doll->play("raise");
  doll->advance_time(1);  // the arm turns up: -90 degrees around its bone
  ASSERT_TRUE(capture_png(*root, screen("armature_raised.png")));
  auto up = capture_pixels(*root);
  auto b2 = doll->display()->get_bounds(root.get());
  EXPECT_FLOAT_EQ(b2.y, -10);  // the arm now reaches 16 px above its joint at y 6
  EXPECT_EQ(up.at(36 - static_cast<int>(b2.x), -2 - static_cast<int>(b2.y)) & 0xFFFFFF00, 0x0000FF00u);
  EXPECT_EQ(up.at(36 - static_cast<int>(b2.x), 14 - static_cast<int>(b2.y)) & 0xFF, 0u);  // gone from below
}

TEST_F(draw_test, placeholder_armature_and_particles_are_visible) {
  skeleton_factory factory;
  auto ghost = factory.build_armature_or_placeholder("ghost");
  auto root = display_object_container::create();
  root->add_child(ghost->display());
  ghost->display()->set_position(60, 110);
  seed_random(3);
  particle_config c;
  c.source_x = 160, c.source_y = 60;
  c.speed = 60, c.angle_variance = 180, c.lifespan = 1;
  c.max_particles = 60, c.start_size = 10, c.finish_size = 4;
  c.start_color = {1, 0.8f, 0.2f, 1}, c.finish_color = {1, 0, 0, 0.3f};
  auto ps = particle_system::create(c, texture::from_pixels(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF)));
  root->add_child(ps);
  ps->start();
  for (int i = 0; i < 30; ++i) ps->advance_time(1.0 / 30);
  ASSERT_TRUE(capture_png(*root, screen("placeholder_and_particles.png")));
  auto px = capture_pixels(*root);
  int lit = 0;
  for (uint32_t v : px.rgba) lit += (v & 0xFF) != 0;
  EXPECT_GT(lit, 60 * 100 / 3);  // the figure alone fills a third of its 60 x 100
}

}  // namespace
}  // namespace vesk::platform
