// Shots through the bullet manager: refusals, the announcing wait, the damage type of
// a hit by shooter, and what an impact does (damage, on-hit skill, shake) or not.
#include <gtest/gtest.h>

#include "obj/bullet/logic/util/util_bullet.h"
#include "obj/bullet_fixture.h"
#include "obj/unit/skill_record/skill_effect_data.h"

using namespace bullet_test;
using battle_units_test::fixture_unit;
using vesk::platform::make_node;

namespace {

// Each test builds its own units and fires through the shared manager, either with the full
// argument list or with the fixture's shoot. The fixture's listeners hand an announced shot to the
// bullet list, record its arrival in hits_ and pass it to attack. A shot of bullet type -1 without
// waits goes through all of this inside make_bullet, so its damage can be read on the next line.
class bullet_manager_test : public bullet_fixture {
 protected:
  // Each call takes a fresh id and the default sheet, and the fixed y of 475 leaves x as the one
  // distance between units. A test that needs other stats makes its unit itself.
  std::shared_ptr<fixture_unit> unit_of(int in_type, int in_index, int in_team, double in_x) {
    auto u = make_node<fixture_unit>(in_type, next_id_++, in_index, in_team, battle_units_test::sheet{});
    u->start(in_x, 475);
    return u;
  }
  // gtest builds a new fixture for each test, so ids start at 100 again every time. The literal id
  // 99 used further down stays below this range.
  int next_id_ = 100;
};

}  // namespace

TEST_F(bullet_manager_test, refuses_bad_shots_and_announces_good_ones) {
  auto a = unit_of(0, 0, 1, 200);
  auto b = unit_of(2, 3, 2, 600);
  auto& bm = vb::logic::bullet_manager::getInstance();
  // The listener holds this by reference. Locals are destroyed in reverse order, so h goes before
  // the counter it writes to.
  int announced = 0;
  auto h = vesk::platform::listen(bm, vb::logic::bullet_manager::EVENT_MAKE_BULLET,
                                  [&](const vesk::platform::common_event&) { ++announced; });
  // The attack fills both attack arguments, and bullet type -1 leaves out any projectile. The last
  // wait is in milliseconds here, unlike the seconds that shoot takes for its delay.
  auto make = [&](std::shared_ptr<fixture_unit> in_from, std::shared_ptr<fixture_unit> in_to, double in_attack,
                  double in_delay_frame) {
    return bm.make_bullet(in_from, in_to, in_attack, in_attack, 0, -1, 0, 0, -1, nullptr, 0, 0, 0, false, 0, 0, false,
                          false, in_delay_frame, false);
  };
  // Four refusals in turn: an attack of 0.5, no shooter, no target, and a shooter aiming at
  // itself. An attack of exactly 1 is accepted below, so the limit lies above 0.5 and no higher
  // than 1.
  EXPECT_FALSE(make(a, b, 0.5, 0));
  EXPECT_FALSE(make(nullptr, b, 10, 0));
  EXPECT_FALSE(make(a, nullptr, 10, 0));
  EXPECT_FALSE(make(a, a, 10, 0));
  EXPECT_EQ(announced, 0);
  EXPECT_TRUE(make(a, b, 1, 0));
  EXPECT_EQ(announced, 1) << "sent within the call";

  // 1000 / 60 is about 16.7 ms, so nothing is sent within the call and the 17 ms run just passes
  // the wait.
  EXPECT_TRUE(make(a, b, 10, 1000.0 / 60));
  EXPECT_EQ(announced, 1) << "one frame later";
  run(17);
  EXPECT_EQ(announced, 2);

  // A shooter gone before the wait ends: the record still goes out (holding nothing).
  EXPECT_TRUE(make(a, b, 10, 50));
  a.reset();
  run(60);
  EXPECT_EQ(announced, 3);
}

TEST_F(bullet_manager_test, damage_type_by_shooter) {
  struct row {
    int unit_type, index;
    bool skill;
    int damage_type;
  };
  // The skill flag outranks the shooter's own type: 1/10 gives 5 for a plain shot and 2 for a
  // skill shot. The index counts as well, as 1/1 gives 13 where 1/2 gives 0.
  const row rows[] = {
      {1, 10, false, 5}, {1, 10, true, 2},   {1, 1, false, 13}, {1, 2, false, 0}, {2, 58, false, 20},
      {2, 2, false, 0},  {2, 14, false, 13}, {0, 0, false, 0},  {0, 0, true, 2},  {3, 0, false, 6},
      {4, 3, false, 4},  {5, 0, false, 0},   {6, 0, false, 0},  {7, 0, false, 0},
  };
  auto target = unit_of(2, 0, 2, 800);
  const auto& util = vb::logic::bullet_manager::getInstance().util();
  for (const auto& r : rows) {
    // The shooter is held here until the end of the pass, so it still exists when the type is
    // asked for.
    auto from = unit_of(r.unit_type, r.index, 1, 200);
    vb::logic::data::bullet_obj_data::fields f;
    f.from = from;
    f.target = target;
    f.is_skill_attack = r.skill;
    const vb::logic::data::bullet_obj_data d(f);
    EXPECT_EQ(util.get_damage_type(&d), r.damage_type) << r.unit_type << "/" << r.index << "/" << r.skill;
  }
  EXPECT_EQ(util.get_damage_type(nullptr), 0);
  vb::logic::data::bullet_obj_data::fields orphan;
  orphan.target = target;
  // With the flag set, the shooters tried in the table give 2. The 0 here shows that a missing
  // shooter is settled before the flag is looked at.
  orphan.is_skill_attack = true;
  const vb::logic::data::bullet_obj_data d(orphan);
  EXPECT_EQ(util.get_damage_type(&d), 0) << "no shooter: normal";
}

TEST_F(bullet_manager_test, impact_hurts_runs_the_on_hit_skill_and_shakes) {
  // Listening has to start before the first shot, since the counts below are taken from what was
  // recorded.
  listen_hub(vesk::logic::battle::battle_manager::EVENT_SHAKE);
  auto a = unit_of(0, 0, 1, 200);
  auto b = unit_of(2, 3, 2, 600);
  // The on-hit skill (27, an attack skill) lands its fixed damage of 30 on the target alone.
  auto on_hit = std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(27, -1, 1, 1, -1, nullptr,
                                                                                           30, false, 0, 0, true);
  auto& bm = vb::logic::bullet_manager::getInstance();
  const double hp = b->hp();
  // An attack of 1 with on-hit skill 27 and a shake of 0.4. There is no wait and no projectile, so
  // the hit is already recorded when the call returns.
  ASSERT_TRUE(bm.make_bullet(a, b, 1, 1, 0, -1, 0, 0, 27, on_hit, 0, 0, 0, false, 0, 0.4, false, true, 0, false));
  ASSERT_EQ(hits_.size(), 1u);
  const double after_shot = b->hp();
  EXPECT_DOUBLE_EQ(hp - after_shot, 1 + 30) << "the shot's least damage, then the skill's fixed damage";
  ASSERT_EQ(sends(vesk::logic::battle::battle_manager::EVENT_SHAKE).size(), 1u);

  ASSERT_TRUE(shoot(a, b, -1));
  EXPECT_DOUBLE_EQ(after_shot - b->hp(), 50) << "no on-hit skill";
  // The record of sends accumulates, so a count still at 1 means that this second shot added none.
  EXPECT_EQ(sends(vesk::logic::battle::battle_manager::EVENT_SHAKE).size(), 1u) << "shake 0 shakes nothing";

  // A target that died meanwhile: nothing at all.
  b->dead(true);
  ASSERT_TRUE(b->is_dead());
  const double dead_hp = b->hp();
  // The manager still accepts a shot at a dead target and the shot still arrives as the third hit.
  // It is the impact that does nothing, despite the shake of 0.4.
  ASSERT_TRUE(shoot(a, b, -1, 0, 27, 0.4));
  ASSERT_EQ(hits_.size(), 3u);
  // The fixture's listener has already passed this hit to attack but drops the result, so the call
  // is repeated to see the refusal itself.
  EXPECT_FALSE(vb::logic::bullet_manager::getInstance().attack(hits_.back().data));
  EXPECT_EQ(b->hp(), dead_hp);
  EXPECT_EQ(sends(vesk::logic::battle::battle_manager::EVENT_SHAKE).size(), 1u);
  EXPECT_FALSE(vb::logic::bullet_manager::getInstance().attack(nullptr));
}

TEST_F(bullet_manager_test, a_dodged_shot_still_runs_its_on_hit_skill_and_shakes) {
  listen_hub(vesk::logic::battle::battle_manager::EVENT_SHAKE);
  auto a = unit_of(0, 0, 1, 200);
  // Ten shots cost at most 10 * 31 = 310 points, so the target outlives them all. The amounts are
  // whole numbers, which keeps the exact comparisons with 30 and 31 valid.
  auto b = make_node<fixture_unit>(2, next_id_++, 3, 2, battle_units_test::sheet{.hp = 1e6});
  b->start(600, 475);
  b->stat()->set_origin_dodge_prob(1);  // dodges 80 % of the shots (the cap)
  // The on-hit skill's fixed 30 cannot be dodged.
  auto on_hit = std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(27, -1, 1, 1, -1, nullptr,
                                                                                           30, false, 0, 0, false);
  auto& bm = vb::logic::bullet_manager::getInstance();
  int dodged = 0, shots = 0;
  for (; shots < 10; ++shots) {
    const double hp = b->hp();
    ASSERT_TRUE(bm.make_bullet(a, b, 1, 1, 0, -1, 0, 0, 27, on_hit, 0, 0, 0, false, 0, 0.4, false, true, 0, false));
    const double lost = hp - b->hp();
    EXPECT_TRUE(lost == 30 || lost == 31) << lost;
    // A loss of 30 is the skill alone, so the shot was dodged; 31 means that its 1 point landed
    // too.
    dodged += lost == 30;
  }
  // At a dodge chance of 80 %, ten shots in a row without a dodge have a chance of 0.2^10, about
  // one in ten million.
  EXPECT_GT(dodged, 0) << "no shot was dodged";
  EXPECT_EQ(sends(vesk::logic::battle::battle_manager::EVENT_SHAKE).size(), static_cast<size_t>(shots))
      << "every impact shakes, dodged or not";
}

TEST_F(bullet_manager_test, the_hit_shows_the_effect_of_its_damage_type) {
  listen_hub(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT);
  auto gunner = unit_of(1, 10, 1, 200);  // pet 10 shoots gun hits (type 5)
  auto plain = unit_of(0, 0, 1, 250);
  auto b = make_node<fixture_unit>(2, 99, 3, 2, battle_units_test::sheet{.hp = 1000});
  b->start(600, 475);
  ASSERT_TRUE(shoot(gunner, b, -1));
  ASSERT_TRUE(shoot(plain, b, -1));
  ASSERT_TRUE(shoot(gunner, b, -1, 0, -1, 0, true));  // a skill shot: skill hit, default effect
  run(50);
  std::vector<int> effects;
  // The pointer form of any_cast gives null for another payload instead of throwing, so such sends
  // are skipped.
  for (const auto& s : sends(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT))
    if (const auto* e = std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&s.data))
      effects.push_back(e->type);
  // In firing order: the gun hit shows 15, the plain hit 10, and the gunner's skill shot falls
  // back to 10 because its damage type is no longer 5.
  EXPECT_EQ(effects, (std::vector<int>{15, 10, 10}));
}
