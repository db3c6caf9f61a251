// How a unit looks: tints and brightness land on its model's colour filter (the cyan of
// a player-side body, the black of berserker mode and its end, brightness fades, which
// every reset and battle start clear), and the children other parts put on a unit
// (pooled effects, skill pieces) come back intact when the unit is disposed.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "logic/battle/battle_manager.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_ability.h"
#include "platform/display/color_matrix_filter.h"
#include "support/battle_fixture.h"

using namespace vesk;
using obj::unit::unit_enum;

namespace {

constexpr std::array<float, 4> WHITE{1, 1, 1, 1};
// Brightness is measured on mid grey, which has room to rise: a brightness of 0.5 lifts 0.5 to 1.
constexpr std::array<float, 4> GREY{0.5f, 0.5f, 0.5f, 1};

// A pixel through the model's filter; the pixel itself without one.
std::array<float, 4> through(const obj::unit::unit& in_unit, const std::array<float, 4>& in_pixel) {
  // The unit must have a model here. A missing filter is a normal state, meaning the colours are
  // untouched, so callers can compare pixels without knowing whether a filter is set.
  const auto& filter = in_unit.model()->filter();
  return filter ? filter->apply(in_pixel) : in_pixel;
}
std::array<float, 4> white_through(const obj::unit::unit& in_unit) { return through(in_unit, WHITE); }

// The wanted colour comes from the same filter class the model uses. The tests therefore pin which
// colour and strength a unit applies, not the arithmetic of tinting.
std::array<float, 4> white_tinted(unsigned in_color, float in_value) {
  platform::color_matrix_filter f;
  f.tint(in_color, in_value);
  return f.apply(WHITE);
}

// Compares all four channels, alpha included, with a small tolerance for float rounding.
void expect_pixel(const std::array<float, 4>& in_got, const std::array<float, 4>& in_want, const char* in_what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(in_got[i], in_want[i], 1e-3) << in_what << " channel " << i;
}

class unit_look_test : public battle_units_test::unit_battle_fixture {
 protected:
  // The body is kept after death so that there is still a model whose filter can be read once the
  // death tint has faded in.
  std::shared_ptr<battle_units_test::fixture_unit> my_body(double in_x) {
    auto u =
        platform::make_node<battle_units_test::fixture_unit>(1, 7, 1, unit_enum::TEAM_MY, battle_units_test::sheet{});
    u->set_keep_body_when_dead();
    u->start(in_x, 475);
    return u;
  }
};

}  // namespace

TEST_F(unit_look_test, a_player_side_body_turns_cyan_and_its_colours_come_back_when_it_leaves) {
  auto u = my_body(300);
  expect_pixel(white_through(*u), WHITE, "alive");
  u->data()->set_hp(0);
  ASSERT_TRUE(u->dead(true));
  // The tint is faded in, so its full strength is read only after the fade has had time to finish.
  run(600);
  expect_pixel(white_through(*u), white_tinted(unit_enum::DEAD_COLOR, unit_enum::DEAD_COLOR_VALUE), "dead");

  ASSERT_TRUE(u->brain()->change_state(unit_enum::STATE_IDLE));
  run(600);
  // A null filter is asked for, not merely one that changes nothing.
  EXPECT_EQ(u->model()->filter(), nullptr) << "the tint fades out and leaves no filter";
}

TEST_F(unit_look_test, berserker_mode_is_black_until_the_full_buff_reset_ends_it) {
  auto u = enemy(3, {.hp = 1000, .attack = 100}, 600);
  ASSERT_TRUE(u->battle_start());
  ASSERT_TRUE(obj::unit::util::util_ability::getInstance().berserker_mode_start(u.get(), 1, 5));
  run(300);
  // Colour 0 at strength 1 turns white fully black.
  expect_pixel(white_through(*u), white_tinted(0, 1), "berserker");

  ASSERT_TRUE(u->reset_buff_all());
  run(300);
  EXPECT_EQ(u->model()->filter(), nullptr) << "the berserker end lifts the black";
  // The attack is back at the value the unit was made with, so ending the mode leaves no bonus
  // behind.
  EXPECT_DOUBLE_EQ(u->stat()->attack(), 100);
}

TEST_F(unit_look_test, brightness_shows_on_the_model_and_every_reset_and_battle_start_clears_it) {
  auto u = enemy(3, {}, 600);
  // Both ways of clearing run on the same unit, so the second pass also shows that brightness can
  // be set again after a clear.
  for (const bool by_reset : {true, false}) {
    SCOPED_TRACE(by_reset);
    ASSERT_TRUE(u->set_bright(0.5));
    EXPECT_NEAR(through(*u, GREY)[0], 1, 1e-3) << "brightened";
    ASSERT_TRUE(by_reset ? u->reset() : u->battle_start());
    // Checked without running the clock: the clear takes effect at once, not through a fade.
    EXPECT_EQ(u->model()->filter(), nullptr);
  }
  // The lobby's fade: bright and back over the duration.
  ASSERT_TRUE(u->ani_bright(0.5, 1, true, true));
  // 250 ms is half of the 0.5 s duration, the point where the fade is brightest. The next 400 ms
  // bring the total to 650 ms, past its end.
  run(250);
  EXPECT_GT(through(*u, GREY)[0], 0.9f);
  run(400);
  expect_pixel(through(*u, GREY), GREY, "faded back");
  EXPECT_FALSE(u->ani_bright(0, 1, true, false)) << "no fade without a duration";

  auto bare =
      platform::make_node<battle_units_test::fixture_unit>(2, 9, 1, unit_enum::TEAM_ENEMY, battle_units_test::sheet{});
  // Set before the start, so that the unit comes up with no model at all.
  bare->set_without_model();
  bare->start(700, 475);
  EXPECT_FALSE(bare->set_tint(0, 1)) << "no model, nothing to colour";
  EXPECT_FALSE(bare->set_bright(0.5));
}

TEST_F(unit_look_test, a_tint_set_after_a_cleared_one_shows_again) {
  auto u = enemy(3, {}, 600);
  ASSERT_TRUE(u->set_tint(0, 1));
  expect_pixel(white_through(*u), white_tinted(0, 1), "black");
  ASSERT_TRUE(u->set_tint(0xFFFFFF, 0));
  EXPECT_EQ(u->model()->filter(), nullptr);
  // The clear above dropped the filter, so this tint has to put one on the model again; a change
  // made to the dropped filter would not show.
  ASSERT_TRUE(u->set_tint(unit_enum::DEAD_COLOR, unit_enum::DEAD_COLOR_VALUE));
  expect_pixel(white_through(*u), white_tinted(unit_enum::DEAD_COLOR, unit_enum::DEAD_COLOR_VALUE), "cyan");
}

TEST_F(unit_look_test, disposing_a_unit_hands_back_the_children_it_does_not_own) {
  auto u = enemy(3, {}, 600);
  auto effect = platform::make_node<platform::display_object_container>();
  auto piece = platform::make_node<platform::display_object_container>();
  u->add_child(effect);
  u->add_child(piece);
  ASSERT_TRUE(u->set_tint(0xFF0000, 0.8));
  // Holds the model beyond the unit's disposal, so that its filter can still be read afterwards.
  const auto model = u->model()->shared_from_this();
  u->dispose();
  // Both children must come back detached as well as alive, since a pool cannot hand out a node
  // that still hangs on a disposed unit.
  for (const auto& child : {effect, piece}) {
    EXPECT_FALSE(child->is_disposed()) << "their pools own them";
    EXPECT_EQ(child->parent(), nullptr);
  }
  EXPECT_EQ(model->filter(), nullptr) << "the tint went with the model";
}
