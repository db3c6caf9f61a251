// The figure a placeholder armature draws: its pose follows the animation it plays and
// its colour follows the caller's tint, so that a fight on placeholders can be watched.
#include "platform/display/skeleton/placeholder_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/display_anim_fixture.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_renderer.h"
#include "platform/display/fill_bar.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/placeholder_palette.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "platform/display/texture.h"

namespace vesk::platform {
namespace {

using display_anim_test::screen;

using pose = placeholder_figure::pose;

class placeholder_figure_test : public ::testing::Test {
 protected:
  void SetUp() override { placeholder::clear(); }
  void TearDown() override { placeholder::clear(); }
};

// Colour 0xRRGGBB of the torso beside the front arm (at -0.09 h, -0.51 h from the feet).
uint32_t torso_colour(armature& in_a, float in_height) {
  auto root = display_object_container::create();
  root->add_child(in_a.display());
  auto b = in_a.display()->get_bounds(root.get());
  auto px = capture_pixels(*root);
  return px.at(static_cast<int>(-0.09f * in_height - b.x), static_cast<int>(-0.51f * in_height - b.y)) >> 8;
}

TEST_F(placeholder_figure_test, animation_names_map_to_poses) {
  struct row {
    const char* name;
    pose expected;
  } rows[] = {
      {"", pose::idle},
      {"normal", pose::idle},
      {"idle", pose::idle},
      {"stand", pose::idle},
      {"ready", pose::idle},
      {"boom ready", pose::idle},
      {"walk", pose::walk},
      {"move", pose::walk},
      {"run", pose::walk},
      {"attack", pose::attack},
      {"point", pose::attack},
      {"skill", pose::attack},
      {"skill point", pose::attack},
      {"ability2_point3", pose::attack},
      {"boom", pose::attack},
      {"damaged", pose::hit},
      {"hurt", pose::hit},
      {"hit", pose::hit},
      {"disappear", pose::dead},
      {"dead", pose::dead},
      {"die", pose::dead},
  };
  for (const auto& r : rows) EXPECT_EQ(placeholder_figure::pose_of(r.name), r.expected) << r.name;
}

TEST_F(placeholder_figure_test, the_figure_moves_as_its_animation_plays) {
  auto a = armature::create_placeholder("pet_1", 60, 100);
  rectangle rest = a->bounds();
  EXPECT_NEAR(rest.height, 100, 8);  // the requested size, feet on the origin
  EXPECT_NEAR(rest.bottom(), 4, 1);  // only the shadow reaches below the feet
  EXPECT_LE(rest.width, 60);

  std::vector<std::string> done;
  a->hold(vesk::platform::listen(*a, armature::EVENT_COMPLETE, [&](const common_event& e) {
    done.push_back(std::any_cast<std::string>(e.object_));
  }));
  // The attack lunges forward and comes back.
  ASSERT_TRUE(a->play("attack"));
  a->advance_time(0.42);
  EXPECT_GT(a->bounds().right(), rest.right() + 25);
  a->advance_time(0.58);
  EXPECT_FALSE(a->is_playing());
  EXPECT_NEAR(a->bounds().right(), rest.right(), 1);

  // A hit flashes white at once, then shows the body's colour again.
  a->set_color(0x3060C0);
  a->play("damaged");
  a->advance_time(0.05);
  EXPECT_EQ(torso_colour(*a, 100), 0xFFFFFFu);
  a->advance_time(0.85);
  EXPECT_EQ(torso_colour(*a, 100), 0x3060C0u);
  a->advance_time(0.1);

  // Death falls over and stays down once it has completed.
  a->play("disappear");
  a->advance_time(1.0);
  EXPECT_FALSE(a->is_playing());
  rectangle down = a->bounds();
  EXPECT_GT(down.width, down.height);
  a->stop();
  EXPECT_EQ(a->bounds().width, down.width);
  EXPECT_EQ(done, (std::vector<std::string>{"attack", "damaged", "disappear"}));

  // Without a tint the colour comes from the name, the same every time.
  auto b = armature::create_placeholder("pet_1", 60, 100);
  auto c = armature::create_placeholder("pet_1", 60, 100);
  EXPECT_EQ(torso_colour(*b, 100), torso_colour(*c, 100));
  EXPECT_EQ(torso_colour(*b, 100), placeholder_palette::of_name("pet_1"));
}

TEST_F(placeholder_figure_test, a_battle_on_placeholders_reads_at_a_glance) {
  auto field = display_object_container::create();
  auto bg = image::create(placeholder::make_texture("stage/field_bg", 64, 64));
  bg->set_width(800);
  bg->set_height(300);
  field->add_child(bg);
  auto ground = image::create(placeholder::make_texture("stage/ground", 64, 64));
  ground->set_y(230);
  ground->set_width(800);
  ground->set_height(70);
  field->add_child(ground);

  struct unit {
    const char* name;
    float x;
    bool enemy;
    const char* animation;
    double at;
    float hp;
  } units[] = {
      {"hero", 140, false, "attack", 0.35, 0.9f}, {"pet_3", 70, false, "walk", 0.2, 0.6f},
      {"pet_7", 230, false, "normal", 0.5, 1.0f}, {"mon_slime", 520, true, "damaged", 0.05, 0.4f},
      {"mon_orc", 620, true, "skill", 0.3, 0.8f}, {"mon_bat", 720, true, "disappear", 1.0, 0.0f},
  };
  std::vector<std::shared_ptr<armature>> keep;
  for (const auto& u : units) {
    auto a = armature::create_placeholder(u.name, 50, 90);
    a->set_color(u.enemy ? 0xC04848 : 0x4878C8);
    a->display()->set_position(u.x, 250);
    if (u.enemy) a->display()->set_scale_x(-1);  // enemies face the heroes
    a->play(u.animation);
    a->advance_time(u.at);
    field->add_child(a->display());
    auto hp = fill_bar::create(placeholder::make_texture("guage/hp", 50, 6));
    hp->set_position(u.x - 25, 140);
    hp->set_ratio(u.hp);
    field->add_child(hp);
    keep.push_back(a);
  }
  ASSERT_TRUE(capture_png(*field, screen("battle_placeholders.png")));
  auto px = capture_pixels(*field);
  // Each side shows in its own colour on its own half of the field.
  auto count = [&](uint32_t in_rgb, int in_x0, int in_x1) {
    int n = 0;
    for (int y = 0; y < px.height; ++y)
      for (int x = in_x0; x < in_x1; ++x) n += (px.at(x, y) >> 8) == in_rgb;
    return n;
  };
  EXPECT_GT(count(0x4878C8, 0, 400), 500);
  EXPECT_EQ(count(0x4878C8, 400, 800), 0);
  EXPECT_GT(count(0xC04848, 400, 800), 500);
  EXPECT_EQ(count(0xC04848, 0, 400), 0);
}

}  // namespace
}  // namespace vesk::platform
