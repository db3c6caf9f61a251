// The special skill objects: when the code-drawn kinds request their effects and land
// their hits (scaled by the game speed or not), the walking lines, the trial's fifty
// hits, the relay; and the per-target patterns of the flares, gunfire, dragon's claw
// and spear rain.
#include <gtest/gtest.h>

#include "logic/game/game_etc_manager.h"
#include "obj/skill_obj/item/type_each/skill_obj_each.h"
#include "obj/skill_obj/item/type_each/skill_obj_each_data.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_arrow_rain.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_fire_line.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_poison_wind.h"
#include "obj/skill_obj/item/type_one_sprite/skill_obj_spear_rain.h"
#include "obj/skill_obj/skill_obj_abstract.h"
#include "obj/skill_obj/skill_obj_fixture.h"
#include "obj/unit/data/unit_data.h"
#include "platform/display/display_stage.h"
#include "ui/gpu/decoration.h"
#include "ui/gpu/particle_obj.h"

using namespace bullet_test;
using battle_units_test::fixture_unit;
using vesk::logic::battle::battle_manager;

namespace {

// Large enough that no target dies in these tests: even fifty hits of 10 take 500 of the million.
// A death would stop the hits and spoil the counts.
constexpr double TARGET_HP = 1e6;

// One player-side caster and three opponents. Their x positions, 900, 500 and 700, are out of
// order on purpose for the checks, so sorting by place gives a different sequence from the order
// in which they are passed.
class skill_obj_kinds_test : public skill_obj_fixture {
 protected:
  void SetUp() override {
    skill_obj_fixture::SetUp();
    a_ = loose(0, 1, 1, {.hp = TARGET_HP}, 200);
    b_ = loose(2, 2, 2, {.hp = TARGET_HP}, 900);
    c_ = loose(2, 3, 2, {.hp = TARGET_HP}, 500);
    d_ = loose(2, 4, 2, {.hp = TARGET_HP}, 700);
    listen_hub(battle_manager::EVENT_MAKE_EFFECT);
  }
  // Rebuilds the effect requests from the events recorded so far, in the order they were sent. It
  // covers everything since the last hub_.clear(), so a test that casts twice must clear in
  // between. A payload of another type is skipped.
  std::vector<battle_manager::make_effect_data> effects() {
    std::vector<battle_manager::make_effect_data> out;
    for (const auto& s : sends(battle_manager::EVENT_MAKE_EFFECT))
      if (const auto* e = std::any_cast<battle_manager::make_effect_data>(&s.data)) out.push_back(*e);
    return out;
  }
  // Hits of 10 each taken so far.
  static int hits(const fixture_unit& in_u) { return static_cast<int>((TARGET_HP - in_u.hp()) / 10 + 0.5); }
  // The speed is kept in the save data, which outlives the test; the base fixture's TearDown puts
  // it back to 1X.
  void set_speed(int in_type) { vesk::logic::game::save_data::getInstance().game_speed_set(in_type); }
  std::shared_ptr<fixture_unit> a_, b_, c_, d_;
};

}  // namespace

TEST_F(skill_obj_kinds_test, the_fireball_rains_twenty_bombs_and_hits_after_600ms_of_game_time) {
  set_speed(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  ASSERT_TRUE(cast(10, a_, {b_, c_}, fixed(10, 10), 9));  // ground left: x 100..680, y 518..618
  const double hit = time_until_hurt(*b_, TARGET_HP, 1);
  // The 3X setting runs the game clock at 2.5 times, so 600 ms become 600 / 2.5 = 240 ms. One
  // frame is added for the step on which the hit is noticed.
  EXPECT_NEAR(hit * 1000, 240 + 1000.0 / 60, 17);
  EXPECT_TRUE(skills_->obj_vec().empty()) << "completes with the hit";
  // The requests of the rain alone: a cast on nobody still plays and completes.
  run(500, 5);
  // The first rain needs 20 frames, about 333 ms, and its hit came after about 257 ms, so some
  // requests were still waiting then. The run above lets them out before the record is emptied;
  // otherwise they would be counted with the second cast.
  hub_.clear();
  const double t1 = clock_->now_ms();
  ASSERT_TRUE(cast(10, a_, {}, fixed(10, 10), 9));
  run(1000, 5);
  EXPECT_TRUE(skills_->obj_vec().empty());
  const auto e = effects();
  ASSERT_EQ(e.size(), 20u);
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].type, 0);
    // The delay carried in the request grows by 0.05 s a bomb, so the last one asks for 0.95 s. It
    // comes on top of the time at which the request itself is sent.
    EXPECT_NEAR(e[i].delay, 0.05 * i, 1e-9);
    EXPECT_GE(e[i].x, 100);
    EXPECT_LE(e[i].x, 680);
    EXPECT_GE(e[i].y, 768 - 250);
    EXPECT_LE(e[i].y, 768 - 150);
  }
  // Twenty frames for index 19, since the first request goes out one frame after the cast. The
  // spacing is in real frames and is not shortened by the 3X speed.
  EXPECT_NEAR(sends(battle_manager::EVENT_MAKE_EFFECT)[19].at_ms - t1, 20 * 1000.0 / 60, 5)
      << "requested one frame apart";
}

TEST_F(skill_obj_kinds_test, a_reset_before_the_hit_point_drops_the_hit_but_not_the_waiting_requests) {
  ASSERT_TRUE(cast(10, a_, {b_}, fixed(10, 10)));
  run(100);
  // By 100 ms about six of the twenty requests have gone out. The reset takes the object and its
  // hit away, yet the other requests still arrive, so they do not depend on the object being
  // alive.
  skills_->reset();
  run(1000, 5);
  EXPECT_EQ(hits(*b_), 0);
  EXPECT_EQ(effects().size(), 20u);
}

TEST_F(skill_obj_kinds_test, dragon_fire_walks_its_columns_across_the_field_after_the_opening) {
  listen_hub(battle_manager::EVENT_SKILL_BG_EFFECT_ALPHA_ANI);
  ASSERT_TRUE(cast(37, a_, {b_}, fixed(37, 10)));
  // The placeholder opening: "start" 1 s, then "hit" 1 s with the red wash.
  double t = 0;
  // Waits for the red wash, which marks the start of the opening's second half. The limit of 3 s
  // keeps a missing event from looping forever; the check on t then fails.
  while (sends(battle_manager::EVENT_SKILL_BG_EFFECT_ALPHA_ANI).empty() && t < 3) {
    frame_all();
    t += FRAME;
  }
  EXPECT_NEAR(t, 1, 0.1);
  // Measured from the wash: 1 s of opening is still to play, then 0.5 s to the hit.
  const double hit = time_until_hurt(*b_, TARGET_HP, 3);
  EXPECT_NEAR(hit, 1 + 0.5, 0.1) << "0.5 s after the opening ended";
  // Measured from the hit, so 1.4 - 0.5 = 0.9 s remain.
  const double done = time_until_done(3);
  // The eighth step, 1.4 s after the opening (the frames here run timers at frame steps).
  EXPECT_NEAR(done, 0.9, 0.15);
  std::vector<double> columns;
  int bombs = 0;
  for (const auto& e : effects()) {
    // Taking one height out of the four gives each column once. They run from -100 to 1400 in
    // steps of 250, seven columns, and with four bombs each that makes 28.
    if (e.y == 100) columns.push_back(e.x);
    bombs += (e.type == 0 && (e.y == 100 || e.y == 250 || e.y == 400 || e.y == 550)) ? 1 : 0;
  }
  EXPECT_EQ(columns, (std::vector<double>{-100, 150, 400, 650, 900, 1150, 1400}));
  EXPECT_EQ(bombs, 28);
}

TEST_F(skill_obj_kinds_test, the_trial_thunder_hits_fifty_times_and_announces_its_end_once) {
  listen_hub("thunder_black_trial_end");
  // Skill 93 is launched without a caster, so the hits must work from the given values and the
  // target alone.
  ASSERT_TRUE(vs::skill_obj_manager::getInstance().make_skill(
      93, nullptr, std::vector<vs::skill_obj_manager::unit_ptr>{b_}, false, fixed(93, 10), 0, 0));
  for (int i = 0; i < 400; ++i) frame_all();
  EXPECT_EQ(hits(*b_), 50);
  EXPECT_EQ(sends("thunder_black_trial_end").size(), 1u);
  EXPECT_TRUE(skills_->obj_vec().empty());
  int bolts = 0;
  // A bolt of the storm is a type 4 request that is tied to no object and has scale 0. The count
  // is a lower bound, because the storm may ask for more bolts than it lands hits.
  for (const auto& e : effects()) bolts += e.type == 4 && e.delay > -1 && e.obj.expired() && e.scale == 0 ? 1 : 0;
  EXPECT_GE(bolts, 50);
}

TEST_F(skill_obj_kinds_test, the_relay_completes_on_casting_the_fireball_which_lands_later) {
  ASSERT_TRUE(cast(75, a_, {b_}, fixed(75, 10)));
  // The relay casts at 500 ms. The list holds one object both just before and just after, so the
  // size alone cannot show the change; the skill index 10 does.
  run(499);
  ASSERT_EQ(skills_->obj_vec().size(), 1u);
  run(2);
  ASSERT_EQ(skills_->obj_vec().size(), 1u) << "the relay gone, the fireball playing";
  EXPECT_EQ(skills_->obj_vec()[0]->obj_data()->skill_index(), 10);
  // The fireball's 600 ms start when the relay casts it, so the hit is due at 500 + 600 = 1100 ms.
  // At 1100 ms it has not landed yet, and by 1120 ms it has.
  run(599);
  EXPECT_EQ(hits(*b_), 0);
  run(20);
  EXPECT_EQ(hits(*b_), 1);
}

TEST_F(skill_obj_kinds_test, the_fireball_line_side_walks_from_the_aimed_edge_to_the_centre) {
  ASSERT_TRUE(cast(91, a_, {b_}, fixed(91, 10), 8));  // the right side
  for (int i = 0; i < 120; ++i) frame_all();
  std::vector<double> xs;
  for (const auto& e : effects())
    if (e.scale == 1.5) xs.push_back(e.x);
  // Steps of 100 px from 1260 down to 760. The next would be 660, past the centre at 1360 / 2 =
  // 680, so the walk ends with six columns.
  EXPECT_EQ(xs, (std::vector<double>{1260, 1160, 1060, 960, 860, 760}));
  EXPECT_EQ(hits(*b_), 1);
  EXPECT_TRUE(skills_->obj_vec().empty());
}

TEST_F(skill_obj_kinds_test, the_fireball_line_walks_from_before_its_caster_to_the_far_start_line) {
  const double y = vesk::logic::game::game_etc_manager::getInstance().ground_pos_y_mid() - 30;
  // The columns are recognised by their height, computed from the same ground line as the skill
  // uses. Clearing the record afterwards gives the next row an empty start.
  const auto columns = [&] {
    std::vector<double> xs;
    for (const auto& e : effects())
      if (e.y == y) xs.push_back(e.x);
    hub_.clear();
    return xs;
  };
  struct row {
    double x;
    int dir;
    std::vector<double> xs;
  };
  // Facing right: from centre x + 500, 150 px a step, until past 1460; facing left: from
  // centre x - 400 until below -100. Standing near the edge it faces: no column at all.
  for (const row& r :
       {row{200, 2, {700, 850, 1000, 1150, 1300, 1450}}, row{1000, 1, {600, 450, 300, 150, 0}}, row{1000, 2, {}}}) {
    SCOPED_TRACE(r.x);
    auto caster = loose(1, 9, 1, {.hp = TARGET_HP}, r.x);
    caster->data()->set_target_dir(r.dir);
    // The same target is hit in every row, so the count is compared with the value before this
    // cast.
    const int before = hits(*b_);
    ASSERT_TRUE(cast(61, caster, {b_}, fixed(61, 10)));
    // The target is already hurt from the second row on, so the wait starts from its current hp
    // and not from TARGET_HP.
    const double hit = time_until_hurt(*b_, b_->hp(), 2);
    EXPECT_NEAR(hit, r.xs.empty() ? 0 : 0.5, 0.05) << "the hit 0.5 s after the start, or at once without a line";
    EXPECT_GE(time_until_done(2), 0);
    // Worked through: 200 + 500 = 700, and after 1450 the next step, 1600, is past 1460. Facing
    // left, 1000 - 400 = 600, and after 0 comes -150, below -100. Facing right from 1000, the
    // first column would be at 1500, already too far.
    EXPECT_EQ(columns(), r.xs);
    EXPECT_EQ(hits(*b_), before + 1) << "one hit";
  }
  // Without a caster: the hit at once and done.
  const int before = hits(*b_);
  ASSERT_TRUE(cast(61, nullptr, {b_}, fixed(61, 10)));
  run(50);
  EXPECT_EQ(hits(*b_), before + 1);
  EXPECT_TRUE(skills_->obj_vec().empty());
}

TEST_F(skill_obj_kinds_test, pink_flare_three_goes_to_each_target_then_repeats_the_last) {
  // The values are made for skill 27 while skill 12 is cast: the cast index chooses the object,
  // and the values set the damage of 10 a hit. Three flares on two targets go to b, c and c again.
  ASSERT_TRUE(cast(12, a_, {b_, c_}, fixed(27, 10)));
  for (int i = 0; i < 400 && !skills_->obj_vec().empty(); ++i) frame_all();
  // The hp is read a little after the list empties, to give a hit requested at the very end time
  // to arrive.
  run(50);
  EXPECT_EQ(hits(*b_), 1);
  EXPECT_EQ(hits(*c_), 2);
  EXPECT_TRUE(skills_->obj_vec().empty());
  ASSERT_TRUE(cast(8, a_, {b_, c_}, fixed(27, 10)));
  for (int i = 0; i < 400 && !skills_->obj_vec().empty(); ++i) frame_all();
  EXPECT_EQ(hits(*b_), 2) << "skill 8: one flare, on the first target";
  EXPECT_EQ(hits(*c_), 2);
}

TEST_F(skill_obj_kinds_test, gunfire_goes_along_the_field_100ms_apart_and_pink_flare_all_loops_three_times) {
  // The list is passed as a shared pointer so that the test sees the same list the skill sorts: c
  // at 500, d at 700, b at 900.
  auto list = std::make_shared<vs::skill_obj_data::target_list>(vs::skill_obj_data::target_list{b_, c_, d_});
  ASSERT_TRUE(vs::skill_obj_manager::getInstance().make_skill(21, a_, list, false, fixed(27, 10), 0, 0));
  EXPECT_EQ(list->at(0).lock(), c_) << "sorted in place, left to right for a player-side caster";
  EXPECT_EQ(list->at(2).lock(), b_);
  // A plain pointer into an object the list owns, so it may be read only while the skill is
  // playing; the loop further down ends its use.
  auto* gun = dynamic_cast<vs::item::type_each::skill_obj_each*>(skills_->obj_vec().at(0).get());
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->item_vec().size(), 1u);
  run(100);
  EXPECT_EQ(gun->item_vec().size(), 2u);
  EXPECT_EQ(gun->item_vec()[1]->target(), d_);
  run(100);
  EXPECT_EQ(gun->item_vec().size(), 3u);
  for (int i = 0; i < 300 && !skills_->obj_vec().empty(); ++i) frame_all();
  EXPECT_EQ(hits(*b_) + hits(*c_) + hits(*d_), 3);

  ASSERT_TRUE(cast(50, a_, {b_, c_, d_}, fixed(27, 10)));
  for (int i = 0; i < 1200 && !skills_->obj_vec().empty(); ++i) frame_all();
  EXPECT_TRUE(skills_->obj_vec().empty());
  run(50);
  // Three targets with three loops each give nine hits, on top of the three from the gunfire
  // above.
  EXPECT_EQ(hits(*b_) + hits(*c_) + hits(*d_), 3 + 9) << "nine finished loops, one hit each";
}

TEST_F(skill_obj_kinds_test, dragons_claw_strikes_three_times_each_then_once_more_on_all) {
  ASSERT_TRUE(cast(5, a_, {b_, c_}, fixed(27, 10)));
  for (int i = 0; i < 600 && !skills_->obj_vec().empty(); ++i) frame_all();
  run(50);
  // Three strikes on each target and one shared final strike: 3 + 1 = 4, the same for both.
  EXPECT_EQ(hits(*b_), 4);
  EXPECT_EQ(hits(*c_), 4);
}

TEST_F(skill_obj_kinds_test, spear_rain_drops_fifteen_spears_lands_once_and_completes_when_all_are_gone) {
  battle_listener_.reset();  // no battle work on these frames: the spears fall on the root's frames alone
  ASSERT_TRUE(cast(71, a_, {b_, c_}, fixed(27, 10)));
  auto* rain = dynamic_cast<vs::item::type_one_sprite::skill_obj_spear_rain*>(skills_->obj_vec().at(0).get());
  ASSERT_TRUE(rain);
  // Stops as soon as fifteen spears exist and checks on the way that the number never goes beyond
  // that. The list is tested before rain is read, because the list owns that object.
  for (int i = 0; i < 600 && !skills_->obj_vec().empty(); ++i) {
    EXPECT_LE(rain->spear_vec().size(), 15u);
    if (rain->spear_vec().size() == 15u) break;
    frame_all();
  }
  EXPECT_EQ(rain->spear_vec().size(), 15u);
  for (int i = 0; i < 600 && !skills_->obj_vec().empty(); ++i) frame_all();
  EXPECT_TRUE(skills_->obj_vec().empty());
  run(50);
  // Fifteen spears but one hit per target: the damage belongs to the skill, not to the single
  // spear.
  EXPECT_EQ(hits(*b_), 1);
  EXPECT_EQ(hits(*c_), 1);
}

TEST_F(skill_obj_kinds_test, poison_wind_lands_after_two_seconds_of_game_time_with_or_without_its_picture) {
  auto stage = vesk::platform::display_stage::create(1360, 768);
  stage->add_child(effect_scene_);  // particles load once on the display tree (placeholders here)
  set_speed(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    // This setting lives in the save data and is switched back on after the loop, so that later
    // tests start with effects shown.
    vesk::logic::game::save_data::getInstance().set_use_game_effect(shown);
    ASSERT_TRUE(cast(0, a_, {b_}, fixed(27, 10)));
    auto* wind = dynamic_cast<vs::item::type_one_particle::skill_obj_poison_wind*>(skills_->obj_vec().at(0).get());
    ASSERT_TRUE(wind);
    double t = 0;
    // The particles load over some frames, and the effect's time is counted from when the cloud
    // appears. The loading is therefore waited out first and t starts again from 0.
    while (!wind->particle_obj()->is_loaded() && t < 1) {
      frame_all();
      t += FRAME;
    }
    ASSERT_TRUE(wind->particle_obj()->is_loaded());
    EXPECT_EQ(wind->particle_obj()->is_playing(), shown);
    EXPECT_DOUBLE_EQ(wind->particle_obj()->emitter_x_variance(), 1360 - 400);
    // The effect (a buff skill: poison) asked for 2000 / 2.5 ms after the cloud appears.
    t = 0;
    while (!wind->did_do_effect() && t < 2) {
      frame_all();
      t += FRAME;
    }
    EXPECT_NEAR(t, 0.8, 0.04);
    EXPECT_FALSE(wind->particle_obj()->is_playing()) << "the emitter stops with the effect";
    // This last second is not shortened by the game speed: at 3X the wait for the effect shrinks
    // from 2 s to 0.8 s, while the ending still takes a full second.
    EXPECT_NEAR(time_until_done(2), 1.0, 0.04) << "complete 1000 ms later";
  }
  vesk::logic::game::save_data::getInstance().set_use_game_effect(true);
  stage->remove_child(effect_scene_.get());
}

TEST_F(skill_obj_kinds_test, fire_line_dashes_the_caster_across_and_arrow_rain_aims_at_the_other_half) {
  auto stage = vesk::platform::display_stage::create(1360, 768);
  stage->add_child(effect_scene_);
  // A player-side fighter 100 wide at x 300 facing right: the dash ends at the enemy
  // start line (1460) + 100; the trail grows to dx behind it; then it waits at -100 - 100.
  // No battle work on these frames: the trail grows on the display root's frames alone.
  battle_listener_.reset();
  auto pet = loose(1, 7, 1, {.hp = TARGET_HP, .width = 100}, 300);
  pet->data()->set_target_dir(2);
  ASSERT_TRUE(cast(60, pet, {b_}, fixed(27, 10)));
  auto* line = dynamic_cast<vs::item::type_one_particle::skill_obj_fire_line*>(skills_->obj_vec().at(0).get());
  ASSERT_TRUE(line);
  while (!line->particle_obj()->is_loaded()) frame_all();
  // The length of the dash: its end at 1460 + 100 = 1560, less the start at 300, gives 1260.
  EXPECT_DOUBLE_EQ(line->dx(), 1260);
  EXPECT_DOUBLE_EQ(line->particle_obj()->emitter_x(), pet->origin_x() - 100);
  for (int i = 0; i < 45; ++i) frame_all();
  // 45 frames are 0.75 s, and the trail has reached about half of 1260, that is 630. The hit
  // follows 0.75 s later, so the whole dash takes 1.5 s.
  EXPECT_NEAR(line->particle_obj()->emitter_x_variance(), 1260 * 0.5, 1260 * 0.05) << "half way through the dash";
  EXPECT_NEAR(time_until_hurt(*b_, TARGET_HP, 2), 0.75, 0.05);
  EXPECT_FLOAT_EQ(pet->x(), -200);
  EXPECT_NEAR(time_until_done(2), 1.0, 0.05);

  // Arrow rain from the enemy side: the x spread is minus half the screen.
  ASSERT_TRUE(cast(59, b_, {a_}, fixed(27, 10)));
  auto* rain = dynamic_cast<vs::item::type_one_particle::skill_obj_arrow_rain*>(skills_->obj_vec().at(0).get());
  ASSERT_TRUE(rain);
  while (!rain->particle_obj()->is_loaded()) frame_all();
  EXPECT_DOUBLE_EQ(rain->particle_obj()->emitter_x_variance(), -680);
  EXPECT_DOUBLE_EQ(rain->particle_obj()->emitter_y(), -100);
  // The arrow rain is still playing, so its object is dropped before the scene holding its picture
  // leaves the stage.
  skills_->reset();
  stage->remove_child(effect_scene_.get());
}
