// Shots on the bullet list: invisible and kindless shots, the flights of each kind at
// their speeds, waits, pooling by type, compaction of the live list, reset and
// disposal with hits pending, and a picture of shots in flight.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "obj/bullet/ui/bullet_pool.h"
#include "obj/bullet/ui/item/bullet_abstract.h"
#include "obj/bullet/ui/item/bullet_direct.h"
#include "obj/bullet/ui/item/bullet_skeleton.h"
#include "obj/bullet/ui/item/bullet_sprite.h"
#include "obj/bullet_fixture.h"
#include "obj/unit/attack/unit_attack_normal.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/display/display_renderer.h"
#include "platform/display/quad.h"

using namespace bullet_test;
using battle_units_test::fixture_unit;
using vesk::obj::bullet::ui::item::bullet_abstract;

namespace {

// The tests fire from a_ and watch two places: the list's vec for projectiles under way and the
// fixture's hits_ for arrivals. Time moves by whole frames with step and steps, or by milliseconds
// with run where a timer has to be bracketed closely.
class bullet_list_test : public bullet_fixture {
 protected:
  void SetUp() override {
    bullet_fixture::SetUp();
    // The shooter stands 700 pixels from b_ and 200 from near_ along x. Several tests need this
    // gap, since a shot at near_ lands well before one of the same speed at b_.
    a_ = loose(0, 1, 1, {}, 200);
    b_ = loose(2, 2, 2, {}, 900);
    near_ = loose(2, 3, 2, {}, 400);
  }
  // Battle seconds from now until the next hit (-1 when none within the limit).
  double time_to_hit(double in_limit = 3) {
    const std::size_t before = hits_.size();
    double t = 0;
    while (hits_.size() == before && t < in_limit) {
      step();
      t += FRAME;
    }
    return hits_.size() == before ? -1 : t;
  }
  // Measured from the shooter's origin to the target's centre, the two ends of a flight.
  double distance(const fixture_unit& in_from, const fixture_unit& in_to) const {
    return std::hypot(in_to.center_x() - in_from.origin_x(), in_to.center_y() - in_from.origin_y());
  }
  // A finished projectile leaves a null slot until the next update closes it, so the size of vec
  // may be larger than the number in flight.
  std::size_t live() const {
    std::size_t n = 0;
    for (const auto& p : list_->vec()) n += p ? 1 : 0;
    return n;
  }

  std::shared_ptr<fixture_unit> a_, b_, near_;
};

}  // namespace

TEST_F(bullet_list_test, shots_without_a_projectile) {
  ASSERT_TRUE(shoot(a_, b_, -1, 0.5));
  EXPECT_TRUE(list_->vec().empty());
  EXPECT_TRUE(hits_.empty());
  // The delay of 0.5 s is bracketed by milliseconds: nothing at 499, landed by 501.
  run(499);
  EXPECT_TRUE(hits_.empty());
  run(2);
  ASSERT_EQ(hits_.size(), 1u);

  ASSERT_TRUE(shoot(a_, b_, -1));
  EXPECT_EQ(hits_.size(), 2u) << "no delay: before make_bullet returns";

  // No kind (26) and a skeletal row without a file (35) land at once, delay or not.
  for (int type : {26, 35}) {
    // The delay of 2 s is passed on purpose. No time runs between the shot and the check, so the
    // hit must have come inside the call.
    ASSERT_TRUE(shoot(a_, b_, type, 2));
    EXPECT_EQ(hits_.back().data->bullet_type(), type);
  }
  EXPECT_EQ(hits_.size(), 4u);
  EXPECT_TRUE(list_->vec().empty());
  EXPECT_FALSE(list_->update(FRAME)) << "empty list";
  EXPECT_LT(b_->hp(), 100);
}

TEST_F(bullet_list_test, flights_at_the_speed_of_their_row) {
  // (bullet type, pixels per second): straight 1000 + offset, curve 2000 + offset.
  const std::pair<int, double> rows[] = {{0, 1000}, {40, 2000}, {7, 1900}, {36, 2250}, {45, 800}};
  for (auto [type, speed] : rows) {
    SCOPED_TRACE(type);
    b_->reset();
    ASSERT_TRUE(shoot(a_, b_, type));
    ASSERT_EQ(live(), 1u);
    // The straight distance serves for curves as well: the arc changes the path on screen but not
    // the time of arrival.
    const double expected = distance(*a_, *b_) / speed;
    EXPECT_NEAR(time_to_hit(), expected, FRAME);
    steps(0.5);  // the frame animation's hit clip ends, then it is pooled
    EXPECT_EQ(live(), 0u);
  }
  // Five types have each left one projectile, as none was reused for another type.
  EXPECT_EQ(list_->pool().size(), 5u);

  // The curve rises above the straight path; the straight one stays on it.
  ASSERT_TRUE(shoot(a_, b_, 7));
  step();
  // With a flight of about 0.37 s, 0.2 s brings the curve a little past the middle, where it
  // stands well clear of the line.
  steps(0.2);
  auto curve = list_->vec().back();
  // The height of the straight path at the curve's present x, interpolated between the shooter's
  // origin and the target's centre. Smaller y is higher on the screen, so the curve must be more
  // than 20 pixels above it.
  const double line_y = a_->origin_y() + (b_->center_y() - a_->origin_y()) * (curve->x() - a_->origin_x()) /
                                             (b_->center_x() - a_->origin_x());
  EXPECT_LT(curve->y(), line_y - 20);
}

TEST_F(bullet_list_test, a_units_attack_with_a_bullet_flies_and_hurts) {
  auto pet = vesk::platform::make_node<fixture_unit>(1, 7, 5, 1, battle_units_test::sheet{.attack = 50, .range = 1});
  pet->set_without_model();
  pet->start(300, 475);
  // Without critical hits the damage does not depend on chance.
  pet->stat()->set_origin_critical_prob(0);
  vesk::obj::unit::stat::unit_base_stat base;
  base.set_pos_type(pet->pos_type());
  base.set_range(1);
  // The first value is the bullet type, which is read back from the shot below.
  base.push_bullet_info(0, 12, -30);
  pet->data()->set_base_info(&base);
  // The attack gets a bare pointer to the pet. The pet is declared earlier and so outlives it.
  vesk::obj::unit::attack::unit_attack_normal attack(pet.get());
  ASSERT_TRUE(attack.attack_ready(b_));
  run(20);
  ASSERT_EQ(live(), 1u);
  const auto shot = list_->vec()[0];
  EXPECT_EQ(shot->bullet_type(), 0);
  EXPECT_FLOAT_EQ(shot->x(), static_cast<float>(pet->origin_x() + shot->data()->start_pos_offset_x()));
  EXPECT_TRUE(hits_.empty()) << "still flying";
  // From x 300 to 900 are 600 pixels, about 0.6 s at 1000 pixels a second. The bound of 0.4 leaves
  // room for the start offset and for the 20 ms already run.
  EXPECT_GT(time_to_hit(), 0.4);
  EXPECT_LT(b_->hp(), 100);
  EXPECT_EQ(hits_[0].data->from(), pet);
}

TEST_F(bullet_list_test, rotation_points_a_downward_picture_at_the_target) {
  const double deg = 180 / std::numbers::pi;
  struct row {
    double dx, dy, angle;
  };
  // Angle 0 leaves the picture pointing down, and positive angles turn it clockwise: a target to
  // the left needs 90, one to the right -90. Up and to the right gives 225 rather than the equal
  // -135, so results are not confined to the range from -180 to 180. A target on the very spot
  // gives 0.
  for (const auto& r : {row{0, 100, 0}, row{0, -100, 180}, row{500, 0, -90}, row{-500, 0, 90}, row{100, 100, -45},
                        row{100, -100, 225}, row{-100, 100, 45}, row{0, 0, 0}})
    EXPECT_NEAR(bullet_abstract::calc_rotation(100, 300, 100 + r.dx, 300 + r.dy) * deg, r.angle, 1e-9)
        << r.dx << "," << r.dy;
}

TEST_F(bullet_list_test, a_delayed_shot_waits_at_its_start) {
  ASSERT_TRUE(shoot(a_, b_, 0, 0.3));
  auto p = list_->vec().front();
  const float x0 = p->x();
  EXPECT_FLOAT_EQ(x0, static_cast<float>(a_->origin_x()));
  // 0.28 s is still inside the wait of 0.3 s; the 0.05 s that follow carry the shot past it.
  steps(0.28);
  EXPECT_FLOAT_EQ(p->x(), x0);
  EXPECT_TRUE(p->visible());
  steps(0.05);
  EXPECT_GT(p->x(), x0);
  // Up to about 0.05 s of the flight is over by now. The tolerance of two frames covers the
  // rounding of both the end of the wait and the arrival to whole frames.
  EXPECT_NEAR(time_to_hit(), distance(*a_, *b_) / 1000 - 0.05 + FRAME, 2 * FRAME);
}

TEST_F(bullet_list_test, pooled_projectiles_serve_their_own_type_in_finishing_order) {
  // Both shots are of type 7, but the one at near_ has the shorter way and therefore enters the
  // pool first, although they were fired together.
  ASSERT_TRUE(shoot(a_, near_, 7));
  ASSERT_TRUE(shoot(a_, b_, 7));
  auto first = list_->vec()[0];
  auto second = list_->vec()[1];
  steps(1.5);
  ASSERT_EQ(hits_.size(), 2u);
  ASSERT_EQ(list_->pool().size(), 2u);

  // Two projectiles lie free in the pool, yet both are of type 7, so a shot of type 8 must get a
  // new one.
  ASSERT_TRUE(shoot(a_, b_, 8));
  EXPECT_NE(list_->vec().back(), first);
  EXPECT_NE(list_->vec().back(), second);
  ASSERT_TRUE(shoot(near_, b_, 7));
  EXPECT_EQ(list_->vec().back(), first) << "finished first, reused first";
  EXPECT_TRUE(first->visible());
  EXPECT_EQ(first->data()->from().get(), near_.get()) << "re-aimed from its new shooter";
  EXPECT_FLOAT_EQ(first->x(), static_cast<float>(near_->origin_x()));
  EXPECT_EQ(time_to_hit() > 0, true);
}

TEST_F(bullet_list_test, finished_slots_close_on_the_next_update) {
  ASSERT_TRUE(shoot(a_, b_, 0));
  // The middle shot covers some 200 pixels at 2000 a second, about 0.1 s, while its neighbours
  // need 0.7 s. It thus leaves a gap between two live slots.
  ASSERT_TRUE(shoot(a_, near_, 40));
  ASSERT_TRUE(shoot(a_, b_, 0));
  auto first = list_->vec()[0];
  auto third = list_->vec()[2];
  // A shot made while the list advances (on the near hit) is first moved next update.
  std::shared_ptr<bullet_abstract> made_in_walk;
  auto h =
      vesk::platform::listen(*list_, vb::ui::bullet_list::EVENT_HURT_TARGET, [&](const vesk::platform::common_event&) {
        // Later hits would call this again, so the guard limits it to one extra shot.
        if (made_in_walk) return;
        shoot(near_, b_, 0);
        made_in_walk = list_->vec().back();
      });
  while (hits_.empty()) step();
  ASSERT_TRUE(made_in_walk);
  // Three original slots, the middle one now null, plus the new shot at the end. The loop stopped
  // right after the update that made the gap, so nothing has closed it yet.
  ASSERT_EQ(list_->vec().size(), 4u);
  EXPECT_EQ(list_->vec()[0], first);
  EXPECT_EQ(list_->vec()[1], nullptr);
  EXPECT_EQ(list_->vec()[2], third);
  EXPECT_FLOAT_EQ(made_in_walk->x(), static_cast<float>(near_->origin_x())) << "not advanced in that call";
  // Updating the list directly moves it by one frame without the rest of an application frame. The
  // gap closes and the order of the others is kept.
  list_->update(FRAME);
  EXPECT_EQ(list_->vec(), (std::vector<std::shared_ptr<bullet_abstract>>{first, third, made_in_walk}));
}

TEST_F(bullet_list_test, reset_drops_flights_without_hits) {
  ASSERT_TRUE(shoot(a_, b_, 0));
  ASSERT_TRUE(shoot(a_, b_, 45));
  ASSERT_TRUE(shoot(a_, b_, -1, 0.2));
  steps(0.1);
  auto flying = list_->vec()[0];
  EXPECT_TRUE(list_->reset());
  EXPECT_TRUE(list_->vec().empty());
  // Flights cut short by a reset are dropped, not kept for reuse.
  EXPECT_EQ(list_->pool().size(), 0u);
  EXPECT_EQ(flying->parent(), nullptr);
  // Two seconds are longer than either flight would have taken, the slower one needing about 0.9 s
  // at 800 pixels a second, so a surviving projectile would have hit by now.
  steps(2);
  // Only the invisible shot's timer, which a reset does not stop, lands.
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_EQ(hits_[0].data->bullet_type(), -1);
}

TEST_F(bullet_list_test, lunge_hurts_after_a_fifth_of_a_second_over_the_game_speed) {
  vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  // The expected time follows from this factor: 200 ms / 2.5 = 80 ms, which the runs of 79 and 2
  // ms enclose.
  ASSERT_DOUBLE_EQ(vesk::logic::game::save_data::getInstance().game_speed(), 2.5);
  const double start = clock_->now_ms();
  ASSERT_TRUE(shoot(a_, b_, 9999));
  ASSERT_EQ(live(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<vb::ui::item::bullet_direct>(list_->vec()[0]));
  run(79);
  EXPECT_TRUE(hits_.empty());
  run(2);
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_NEAR(hits_[0].at_ms - start, 80, 1);
  step();
  EXPECT_EQ(live(), 0u);
  EXPECT_EQ(list_->pool().size(), 1u);
}

TEST_F(bullet_list_test, ice_walks_five_effects_across_the_target) {
  listen_hub(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT);
  a_->data()->set_target_dir(2);
  const double cx = b_->center_x();
  ASSERT_TRUE(shoot(a_, b_, 4));
  const auto ice = list_->vec().at(0);
  // Five effects 100 ms apart and the hit 100 ms after the last take about 500 ms, so 600 are
  // enough. Steps of 10 ms keep the recorded times fine.
  run(600, 10);
  // The ice steps only; the hit asks for its own hit effect too.
  std::vector<battle_units_test::unit_hub_fixture::hub_send> effects;
  // Rebuilt from the whole record on each call, hence the clear. After the second shot the list
  // holds both walks, the new one at places 5 to 9.
  auto collect = [&] {
    effects.clear();
    for (const auto& s : sends(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT)) {
      const auto* e = std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&s.data);
      if (e && e->type == 2) effects.push_back(s);
    }
  };
  collect();
  ASSERT_EQ(effects.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const auto* e = std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&effects[i].data);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, 2);
    // Facing right, the effects stand at cx, then 50, 100, 150 and 200 pixels beyond it.
    EXPECT_DOUBLE_EQ(e->x, cx + 50.0 * static_cast<double>(i));
    EXPECT_EQ(e->obj.lock(), ice) << "inside the projectile";
    EXPECT_NEAR(effects[i].at_ms - effects[0].at_ms, 100.0 * static_cast<double>(i), 1);
  }
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_NEAR(hits_[0].at_ms - effects[4].at_ms, 100, 1);

  // Facing left it walks the other way.
  a_->data()->set_target_dir(1);
  step();
  ASSERT_TRUE(shoot(a_, b_, 4));
  run(600, 10);
  collect();
  ASSERT_EQ(effects.size(), 10u);
  // This walk is no mirror image of the first: it begins 100 pixels to the right of the centre and
  // ends 100 to the left, where the other began on the centre itself.
  EXPECT_DOUBLE_EQ(std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&effects[5].data)->x, cx + 100);
  EXPECT_DOUBLE_EQ(std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&effects[9].data)->x, cx - 100);
}

TEST_F(bullet_list_test, skeletal_shot_plays_on_the_target_without_art) {
  listen_hub(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT);
  ASSERT_TRUE(shoot(a_, b_, 5, 2));
  ASSERT_EQ(live(), 1u);
  const auto p = list_->vec()[0];
  const double t = time_to_hit(4);
  // time_to_hit gives -1 when nothing lands, which would satisfy the upper bound below, so this
  // must be asserted first.
  ASSERT_GT(t, 0) << "the placeholder armature ends its animations";
  EXPECT_LT(t, 2.5);
  EXPECT_NEAR(p->x(), b_->center_x(), 20.5);
  EXPECT_NEAR(p->y(), b_->center_y(), 20.5);
  const auto& effects = sends(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT);
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&effects[0].data)->type, 105)
      << "the spark at the end of the attack animation";
  step();
  EXPECT_EQ(live(), 0u);
}

TEST_F(bullet_list_test, nothing_is_touched_after_the_list_or_the_units_are_gone) {
  // One shot of each way of waiting is left pending: a bare timer, the ice steps, a lunge and a
  // straight flight. The second that is run after disposal is longer than any of them needs.
  ASSERT_TRUE(shoot(a_, b_, -1, 0.3));
  ASSERT_TRUE(shoot(a_, b_, 4));
  ASSERT_TRUE(shoot(a_, b_, 9999));
  ASSERT_TRUE(shoot(a_, b_, 45));
  step();
  handles_.clear();
  list_->dispose();
  list_.reset();
  run(1000, 10);
  EXPECT_TRUE(hits_.empty());
  EXPECT_DOUBLE_EQ(b_->hp(), 100);

  // Units gone under a flying shot and a waiting one: the list ends them without a hit target.
  list_ = vb::ui::bullet_list::create();
  // The old listeners went with handles_, so the new list needs its own. This one expects attack
  // to refuse the shot, since its units are gone by the time it arrives.
  handles_.push_back(vesk::platform::listen(*list_, vb::ui::bullet_list::EVENT_HURT_TARGET,
                                            [this](const vesk::platform::common_event& in_e) {
                                              if (const auto* d = in_e.get<vb::logic::data::bullet_obj_ptr>()) {
                                                EXPECT_FALSE(vb::logic::bullet_manager::getInstance().attack(*d));
                                              }
                                            }));
  auto& bm = vb::logic::bullet_manager::getInstance();
  // Unlike the fixture's listener, this one does not test list_ for null, so list_ has to stay set
  // as long as h lives. The call at the end of the test empties the list but keeps the object.
  auto h = vesk::platform::listen(bm, vb::logic::bullet_manager::EVENT_MAKE_BULLET, [this](const auto& in_e) {
    list_->make_item(*in_e.template get<vb::logic::data::bullet_obj_ptr>());
  });
  ASSERT_TRUE(shoot(a_, b_, 9999));
  ASSERT_TRUE(shoot(a_, b_, -1, 0.2));
  a_.reset();
  b_.reset();
  run(500, 10);
  step();
  list_->reset();
}

TEST_F(bullet_list_test, picture_of_shots_in_flight) {
  auto field = vesk::platform::make_node<vesk::platform::display_object_container>();
  auto bg = vesk::platform::quad::create(1360, 768, 0x203040);
  field->add_child(bg);
  field->add_child(list_);
  for (int type : {0, 7, 36, 45, 13}) ASSERT_TRUE(shoot(a_, b_, type));
  // Even type 36, at 2250 pixels a second, needs about 0.31 s to reach b_ and is still on its way
  // at 0.25 s.
  steps(0.25);
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  // Success means that the file could be written; the picture is for looking at and is compared
  // with nothing.
  EXPECT_TRUE(vesk::platform::capture_png(*field, std::string(VESK_BINARY_DIR "/screens/bullets_in_flight.png")));
}
