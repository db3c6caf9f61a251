// Damage numbers, misses and gain texts: their text, size and colour by hit, the
// player's option, pooling and reuse, their life on the real-time clock, many texts at
// once, disposal, and a picture of them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>

#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/ui/buff_effect/buff_effect.h"
#include "obj/effect/ui/buff_effect/buff_effect_group.h"
#include "obj/effect/ui/damage_effect/damage_effect_group.h"
#include "obj/effect/ui/damage_effect/damage_miss_effect.h"
#include "obj/effect/ui/damage_effect/damage_string_effect.h"
#include "platform/core/clock.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_renderer.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "support/harness.h"

using namespace vesk;
using obj::effect::ui::buff_effect::buff_effect;
using obj::effect::ui::buff_effect::buff_effect_group;
using obj::effect::ui::damage_effect::damage_effect_group;
using obj::effect::ui::damage_effect::damage_miss_effect;
using obj::effect::ui::damage_effect::damage_string_effect;

namespace {

// The tests make texts in one shared scene, either directly or through the two groups, and let
// fake time pass to follow them from first appearance to the pool. A group hides a finished text
// without removing it from the scene, so a test looks at visible children to see what a player
// would see and at pool sizes to see what has ended.
class damage_text_test : public ::testing::Test {
 protected:
  // The fake clock is installed before the clocks start, so they run on it from the beginning. The
  // fixed seed makes the random scatter of the texts repeatable, and clearing the save data keeps
  // options set by one test out of the next.
  void SetUp() override {
    clock_ = platform::install_fake_clock();
    test::reset_all();
    test::start_clocks();
    platform::seed_random(11);
    logic::game::save_data::getInstance().clear();
    scene_ = platform::make_node<platform::display_object_container>();
  }
  // The groups are emptied while their scene and the fake clock still exist; both are given up
  // afterwards, the clock last.
  void TearDown() override {
    damage_.dispose();
    buff_.dispose();
    scene_.reset();
    test::reset_all();
    platform::set_clock(nullptr);
  }
  // Real time passes; the battle's game speed is not involved.
  void pass(double in_seconds) { test::run_for(nullptr, in_seconds * 1000, 10); }
  template <class T>
  std::vector<std::shared_ptr<T>> shown() const {
    // Texts come in the order of the scene's children. Pooled ones remain children but are hidden,
    // so without the test for visible they would be counted as showing.
    std::vector<std::shared_ptr<T>> out;
    for (int i = 0; i < scene_->num_children(); ++i)
      if (auto e = std::dynamic_pointer_cast<T>(scene_->get_child_at(i)); e && e->visible()) out.push_back(e);
    return out;
  }

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_object_container> scene_;
  damage_effect_group damage_;
  buff_effect_group buff_;
};

}  // namespace

TEST_F(damage_text_test, number_text_size_and_colour_by_hit) {
  struct row {
    double damage;
    int type, dps, team;
    const char* text;
    float size;
    uint32_t color;
  };
  // Damage is rounded, 234.5 to 235, and type 3 puts a minus in front, so 99.5 reads -100. Team 1
  // is drawn red, while teams 0 and 2 share the purple. Types 1 and 2 have a size and colour of
  // their own, and type 3 takes its colour from the dps value, green for 0 and grey for 10. Types
  // 10 and 21 look like type 0.
  const row rows[] = {
      {234.5, 0, -1, 1, "235", 45, 0xD91F17},
      {10, 0, -1, 2, "10", 45, 0x800CA3},
      {10, 0, -1, 0, "10", 45, 0x800CA3},
      {10, 1, -1, 1, "10", 59, 0xFF0000},
      {10, 2, -1, 1, "10", 54, 0x0000FF},
      {99.5, 3, 0, 2, "-100", 50, 0x26BB10},
      {7, 3, 10, 2, "-7", 50, 0x767676},
      {1234567, 10, -1, 2, "1234567", 45, 0x800CA3},
      {3, 21, -1, 1, "3", 45, 0xD91F17},
      // Past what a long long holds (tampered stats): held to the largest, never the
      // cast's undefined result; not-a-number shows 0.
      {1e308, 0, -1, 2, "9223372036854774784", 45, 0x800CA3},
      {std::numeric_limits<double>::infinity(), 0, -1, 2, "9223372036854774784", 45, 0x800CA3},
      {-1e19, 0, -1, 2, "-9223372036854774784", 45, 0x800CA3},
      {std::numeric_limits<double>::quiet_NaN(), 0, -1, 2, "0", 45, 0x800CA3},
  };
  // One text serves all the rows, so set_info must replace text, size and colour each time;
  // anything left from the row before would fail the next.
  auto e = damage_string_effect::create();
  for (const auto& r : rows) {
    ASSERT_TRUE(e->set_info(r.damage, r.type, r.dps, r.team));
    EXPECT_EQ(e->text()->text(), r.text) << r.type;
    EXPECT_EQ(e->text()->font_size(), r.size) << r.type;
    EXPECT_EQ(e->text()->color(), r.color) << r.type;
  }
  EXPECT_TRUE(e->text()->auto_scale()) << "a wide number shrinks instead of being cut";
  auto g = buff_effect::create();
  // A gain is cut, not rounded: 12.9 shows as +12, where a damage number would show 13.
  ASSERT_TRUE(g->set_info(12.9, 0xFFFF00, 45));
  EXPECT_EQ(g->text()->text(), "+12");
  EXPECT_EQ(g->text()->color(), 0xFFFF00u);
  // The limit shown is 2^63 - 1024, the largest double below 2^63. The next one up, 2^63 itself,
  // no longer fits a signed 64-bit integer.
  ASSERT_TRUE(g->set_info(1e308, 0xFFFF00, 45));
  EXPECT_EQ(g->text()->text(), "+9223372036854774784");
  e->dispose();
  e->dispose();  // harmless
}

TEST_F(damage_text_test, option_off_shows_nothing_and_a_miss_replaces_zero) {
  // One option governs both groups. With it off, make returns false before anything enters the
  // scene, misses included.
  logic::game::save_data::getInstance().set_use_damage(false);
  EXPECT_FALSE(damage_.make(scene_, 300, 200, 50, 0, -1, 2));
  EXPECT_FALSE(damage_.make(scene_, 300, 200, 0, 0, -1, 0));
  EXPECT_FALSE(buff_.make(scene_, 300, 200, 5, 0xFFFF00, 45));
  EXPECT_EQ(scene_->num_children(), 0);
  logic::game::save_data::getInstance().set_use_damage(true);
  // With the option on again, the refusal here comes from the missing container alone.
  EXPECT_FALSE(damage_.make(nullptr, 300, 200, 50, 0, -1, 2));

  ASSERT_TRUE(damage_.make(scene_, 300, 200, 0, 0, -1, 0));
  EXPECT_EQ(shown<damage_miss_effect>().size(), 1u);
  EXPECT_TRUE(shown<damage_string_effect>().empty()) << "never the digit 0";
}

TEST_F(damage_text_test, texts_live_their_time_and_return_to_the_pool) {
  // The fastest game speed is set on purpose: the times checked below are in real seconds, and a
  // text that followed the battle's speed would be gone too soon.
  logic::game::save_data::getInstance().game_speed_set(logic::game::game_enum::GAME_SPEED_TYPE_3X);
  // All three texts start at the same moment, so the pool sizes below show the order in which
  // their lives end.
  ASSERT_TRUE(damage_.make(scene_, 300, 200, 50, 0, -1, 2));
  ASSERT_TRUE(damage_.make(scene_, 300, 200, 0, 0, -1, 0));
  ASSERT_TRUE(buff_.make(scene_, 300, 200, 5, 0xFFFF00, 45));
  auto number = shown<damage_string_effect>().at(0);
  auto gain = shown<buff_effect>().at(0);
  EXPECT_FLOAT_EQ(gain->alpha(), 0) << "a gain fades in";
  pass(0.1);
  EXPECT_NEAR(number->scale_x(), 2.5, 0.1) << "pops up";
  // At 0.3 s the pop is over and the number stands at its plain size. Its y at this moment is the
  // reference for the rise checked at 0.8 s.
  pass(0.2);
  EXPECT_FLOAT_EQ(number->scale_x(), 1);
  EXPECT_FLOAT_EQ(gain->alpha(), 1);
  const float hang_y = number->y();
  pass(0.5);
  EXPECT_LT(number->y(), hang_y);
  EXPECT_LT(number->alpha(), 1);
  // Each check falls about 10 ms after a life ends, one slice of the clock, instead of on the
  // boundary itself.
  pass(0.21);  // 1.01 s
  EXPECT_EQ(buff_.pool_size(), 1u) << "a gain text lives 1.0 s";
  EXPECT_EQ(damage_.pool_size(), 0u);
  pass(0.15);  // 1.16 s
  EXPECT_EQ(damage_.pool_size(), 1u) << "a miss lives 1.15 s";
  pass(0.05);  // 1.21 s
  EXPECT_EQ(damage_.pool_size(), 2u) << "a number lives 1.2 s";
  EXPECT_TRUE(shown<damage_string_effect>().empty());
  EXPECT_EQ(scene_->num_children(), 3) << "pooled texts stay in their container, hidden";

  // Reused from the pool, shown again from the first step of its motion.
  ASSERT_TRUE(damage_.make(scene_, 500, 300, 8, 1, -1, 1));
  EXPECT_EQ(shown<damage_string_effect>().at(0), number);
  EXPECT_EQ(number->text()->text(), "8");
  EXPECT_FLOAT_EQ(number->scale_x(), 0);
  // Still the one number and the one miss from before: the third call to make created nothing.
  EXPECT_EQ(damage_.made_count(), 2u);
}

// Numbers that land together do not pile up: each takes a place of its own above or
// beside the others, near the hurt unit, so every one can be read.
TEST_F(damage_text_test, ten_hits_in_one_frame_show_ten_numbers_apart) {
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(damage_.make(scene_, 600, 300, 10 + i, 0, -1, 2));
  pass(0.3);
  const auto numbers = shown<damage_string_effect>();
  ASSERT_EQ(numbers.size(), 10u);
  for (const auto& n : numbers) {
    // Without its shift a number stands around x 500 and y 270, scattered by 40 and 15. It may
    // move one column of 110 sideways and up to three rows of 44 upwards, giving x from 350 to 650
    // and y from 123 to 285. Three columns of four rows offer twelve places for the ten numbers.
    EXPECT_GE(n->origin_x(), 600 - 100 - 40 - 110);
    EXPECT_LT(n->origin_x(), 600 - 100 + 40 + 110);
    EXPECT_GE(n->origin_y(), 300 - 30 - 15 - 3 * 44);
    EXPECT_LT(n->origin_y(), 300 - 30 + 15);
  }
  for (std::size_t a = 0; a < numbers.size(); ++a)
    for (std::size_t b = a + 1; b < numbers.size(); ++b)
      EXPECT_TRUE(std::abs(numbers[a]->origin_x() - numbers[b]->origin_x()) >= 110 ||
                  std::abs(numbers[a]->origin_y() - numbers[b]->origin_y()) >= 44)
          << numbers[a]->text()->text() << " on " << numbers[b]->text()->text();
  // Once they have gone, a new number takes the unit's own place again.
  pass(1.0);
  ASSERT_TRUE(damage_.make(scene_, 600, 300, 99, 0, -1, 2));
  const auto again = shown<damage_string_effect>();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_GE(again[0]->origin_y(), 300 - 30 - 15);
  damage_.dispose();
  EXPECT_EQ(scene_->num_children(), 0);
  damage_.dispose();
}

// Hits on one spot in successive frames: the older numbers have risen, and keep rising
// towards a number placed above them; at no moment of their lives may two numbers that
// have popped stand on each other.
TEST_F(damage_text_test, successive_hits_on_one_spot_stay_apart_while_they_rise) {
  for (const double gap : {0.15, 0.35, 0.6}) {
    SCOPED_TRACE(gap);
    for (int step = 0; step < 60; ++step) {
      if (step % static_cast<int>(std::lround(gap / 0.05)) == 0 && step < 40) {
        ASSERT_TRUE(damage_.make(scene_, 600, 300, 8 + step, 0, -1, 2));
      }
      pass(0.05);
      const auto numbers = shown<damage_string_effect>();
      for (std::size_t a = 0; a < numbers.size(); ++a)
        for (std::size_t b = a + 1; b < numbers.size(); ++b) {
          if (numbers[a]->scale_x() != 1 || numbers[b]->scale_x() != 1) continue;  // still popping
          EXPECT_TRUE(std::abs(numbers[a]->x() - numbers[b]->x()) >= 110 ||
                      std::abs(numbers[a]->y() - numbers[b]->y()) >= 44 - 1e-3)
              << numbers[a]->text()->text() << " on " << numbers[b]->text()->text() << " at step " << step;
        }
    }
    pass(2);
  }
}

TEST_F(damage_text_test, picture_of_numbers_misses_and_gains) {
  auto field = platform::make_node<platform::display_object_container>();
  field->add_child(platform::quad::create(800, 400, 0x304050));
  field->add_child(scene_);
  damage_.make(scene_, 150, 150, 1234, 0, -1, 2);
  damage_.make(scene_, 350, 150, 987, 1, -1, 1);
  damage_.make(scene_, 550, 150, 42, 2, -1, 2);
  damage_.make(scene_, 150, 300, 12, 3, 0, 2);
  damage_.make(scene_, 350, 300, 0, 0, -1, 0);
  buff_.make(scene_, 550, 300, 250, 0xFFFF00, 45);
  pass(0.35);
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  EXPECT_TRUE(platform::capture_png(*field, std::string(VESK_BINARY_DIR "/screens/damage_numbers.png")));
}
