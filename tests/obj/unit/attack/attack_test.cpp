// Attack kinds on headless sides: the kind chosen per unit, the targets of a swing,
// the shots it lands (order, delays, main target, bullets, ratios), the two-hit list,
// and the movement and targeting helpers the states and attacks share.
#include <gtest/gtest.h>

#include <vector>

#include "common_lib/event/common_event.h"
#include "logic/game/game_manager.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/attack/make/unit_attack_make_skeleton.h"
#include "obj/unit/attack/unit_attack_all.h"
#include "obj/unit/attack/unit_attack_defence.h"
#include "obj/unit/attack/unit_attack_each.h"
#include "obj/unit/attack/unit_attack_hero.h"
#include "obj/unit/attack/unit_attack_joe.h"
#include "obj/unit/attack/unit_attack_michael.h"
#include "obj/unit/attack/unit_attack_normal.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/util/util_attack.h"
#include "obj/unit/util/util_unit.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"

using namespace vesk;
using namespace vesk::obj::unit::attack;
using vesk::obj::unit::util::util_attack;
using vesk::obj::unit::util::util_unit;

namespace {

// Attacks pass their shots to the bullet service. The fixture puts a recorder there, so a test can
// read from shots_ what a swing would have fired, in firing order.
class attack_test : public battle_units_test::unit_battle_fixture {
 protected:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet = [this](const attack_shot& in_shot) {
      shots_.push_back(in_shot);
      // True reports the shot as taken.
      return true;
    };
  }
  void TearDown() override { unit_battle_fixture::TearDown(); }

  // A player-side attacker of that kind (no model: swings land at once).
  std::shared_ptr<battle_units_test::fixture_unit> attacker(int in_type, int in_index,
                                                            battle_units_test::sheet in_sheet = {}, double in_x = 300) {
    auto u = platform::make_node<battle_units_test::fixture_unit>(in_type, 7, in_index, 1, in_sheet);
    // Without a model there is no animation to wait for, so attack_ready fills shots_ before it
    // returns.
    u->set_without_model();
    u->start(in_x, 475);
    // Criticals are random. A probability of 0 keeps the attack values exact, and the critical
    // test sets its own.
    u->stat()->set_origin_critical_prob(0);
    u->stat()->set_origin_critical_ratio(1.5);
    return u;
  }
  // Gives a unit bullet origins (and keeps its lane and reach).
  void give_bullets(battle_units_test::fixture_unit& in_u, std::vector<std::pair<double, double>> in_pos) {
    // The whole base info is replaced, so lane, range and drawing direction are carried over
    // first; otherwise the unit would fall back to the defaults of a fresh unit_base_stat.
    obj::unit::stat::unit_base_stat b;
    b.set_pos_type(in_u.pos_type());
    b.set_range(in_u.range());
    b.set_default_dir(in_u.data()->default_dir());
    // The bullet index is the same for every origin, since the tests tell bullets apart by
    // position only.
    for (auto [x, y] : in_pos) b.push_bullet_info(44, x, y);
    in_u.data()->set_base_info(&b);
    in_u.data()->set_default_dir(in_u.data()->target_dir());  // drawn as it faces: no mirror correction
  }

  std::vector<attack_shot> shots_;
};

}  // namespace

TEST_F(attack_test, kind_per_unit) {
  struct row {
    int type, index;
    int kind;  // 0 none, 1 normal, 2 all, 3 each, 4 joe, 5 hero, 6 defence, 7 michael, 8 summon
  };
  // Type and index decide together: index 47 gives kind 4 for type 1 but kind 7 for type 2, and
  // type 3 gives an attack for index 2 but none for index 9.
  const row rows[] = {{0, 9999, 5}, {1, 9, 2},  {1, 49, 3}, {1, 47, 4}, {1, 19, 6}, {1, 22, 8}, {1, 5, 1},
                      {2, 47, 7},   {2, 33, 6}, {2, 31, 2}, {2, 3, 1},  {3, 9, 0},  {3, 2, 1},  {4, 0, 2},
                      {5, 0, 0},    {6, 0, 1},  {7, 0, 1},  {7, 1, 0},  {7, 2, 1}};
  for (const auto& r : rows) {
    auto u = attacker(r.type, r.index);
    auto a = util_attack::getInstance().make_unit_attack(u.get());
    int kind = 0;
    // A dynamic_cast to a base class succeeds as well, so a more specific class has to be asked
    // before any class it derives from. Keep this in mind when adding a kind; the normal attack is
    // asked last.
    if (!a)
      kind = 0;
    else if (dynamic_cast<unit_attack_michael*>(a.get()))
      kind = 7;
    else if (dynamic_cast<unit_attack_all*>(a.get()))
      kind = 2;
    else if (dynamic_cast<unit_attack_joe*>(a.get()))
      kind = 4;
    else if (dynamic_cast<unit_attack_each*>(a.get()))
      kind = 3;
    else if (dynamic_cast<unit_attack_hero*>(a.get()))
      kind = 5;
    else if (dynamic_cast<unit_attack_defence*>(a.get()))
      kind = 6;
    else if (dynamic_cast<unit_attack_make_skeleton*>(a.get()))
      kind = 8;
    else if (dynamic_cast<unit_attack_normal*>(a.get()))
      kind = 1;
    EXPECT_EQ(kind, r.kind) << "type " << r.type << " index " << r.index;
  }
  // The casts below rely on the row {1, 49, 3} above, which says that this unit gets a
  // unit_attack_each.
  auto lilly = util_attack::getInstance().make_unit_attack(attacker(1, 49).get());
  EXPECT_DOUBLE_EQ(static_cast<unit_attack_each*>(lilly.get())->attack_interval(), 0.2);
  EXPECT_EQ(static_cast<unit_attack_each*>(lilly.get())->target_size(), 2);
}

TEST_F(attack_test, each_swing_at_a_lone_enemy_shoots_it_twice) {
  auto lilly = attacker(1, 49, {.attack = 120});
  auto foe = enemy(3, {}, 600);
  // Two targets per swing, 0.2 apart. With one enemy on the field the second place goes to the
  // same foe.
  unit_attack_each a(lilly.get(), 2, 0.2);
  ASSERT_TRUE(a.attack_ready(foe));
  ASSERT_EQ(shots_.size(), 2u);
  EXPECT_EQ(shots_[0].target.lock(), foe);
  EXPECT_EQ(shots_[1].target.lock(), foe);
  EXPECT_DOUBLE_EQ(shots_[0].delay, 0);
  EXPECT_DOUBLE_EQ(shots_[1].delay, 0.2);
  // The two delays grow separately: delay by the interval of 0.2, delay_ms by a sixtieth of a
  // second, about 16.67 ms.
  EXPECT_DOUBLE_EQ(shots_[1].delay_ms - shots_[0].delay_ms, 1000.0 / 60);
  // The main-target mark belongs to the shot, not to the foe: the second shot at the same enemy
  // does not carry it.
  EXPECT_TRUE(shots_[0].is_main_target);
  EXPECT_FALSE(shots_[1].is_main_target);
  // This attacker was given no bullets, so the hit is direct, which -1 stands for.
  EXPECT_EQ(shots_[0].bullet_type, -1);
  EXPECT_DOUBLE_EQ(shots_[0].attack, 120);
  EXPECT_EQ(a.target_count(), 0u) << "a landing removes the targets";
}

TEST_F(attack_test, all_targets_and_one_bullet_each) {
  auto koom = attacker(1, 10);
  auto a1 = enemy(3, {}, 600), a2 = enemy(4, {}, 700), a3 = enemy(5, {}, 800);
  // Two origins for three targets: shots 0 and 1 take origins 0 and 1, and shot 2 stays on origin
  // 1. The delay goes on counting by shot, so the third waits 2 * 0.05 = 0.1.
  give_bullets(*koom, {{10, 20}, {30, 40}});
  unit_attack_all a(koom.get(), 0.05);
  ASSERT_TRUE(a.attack_ready(a2));
  ASSERT_EQ(shots_.size(), 3u);
  EXPECT_EQ(shots_[0].target.lock(), a2) << "the target comes first";
  EXPECT_DOUBLE_EQ(shots_[0].start_offset_x, 10);
  EXPECT_DOUBLE_EQ(shots_[1].start_offset_x, 30);
  EXPECT_DOUBLE_EQ(shots_[2].start_offset_x, 30) << "the last bullet for the rest";
  EXPECT_NEAR(shots_[2].delay, 0.1, 1e-12);
  (void)a1;
  (void)a3;
}

TEST_F(attack_test, normal_bullets_skill_on_first_and_mirror_correction) {
  auto pet = attacker(1, 5, {.width = 80});
  auto foe = enemy(3, {}, 600);
  // give_bullets makes the drawing direction equal to the facing one, so the two directions are
  // set after it. The other way round the mirror correction would vanish.
  give_bullets(*pet, {{10, 20}, {-15, 5}});
  // Drawn facing left (default 1), now facing right (2): x + 80 - 2|x|.
  pet->data()->set_default_dir(1);
  pet->data()->set_target_dir(2);
  unit_attack_normal a(pet.get());
  a.attack_ready(foe);
  ASSERT_EQ(shots_.size(), 2u);
  // The expected correction is the width plus twice the size of x, whatever its sign: 10 becomes
  // 110 and -15 becomes 95. The y offset is not mirrored.
  EXPECT_DOUBLE_EQ(shots_[0].start_offset_x, 10 + 80 + 20);
  EXPECT_DOUBLE_EQ(shots_[1].start_offset_x, -15 + 80 + 30);
  EXPECT_DOUBLE_EQ(shots_[1].start_offset_y, 5);
  EXPECT_TRUE(shots_[0].is_main_target);
  EXPECT_FALSE(shots_[1].is_main_target);

  // The recorder only appends, so earlier shots must go before indices are counted from 0 again.
  shots_.clear();
  ASSERT_TRUE(a.attack_using_skill(12, {foe}));
  ASSERT_EQ(shots_.size(), 2u);
  EXPECT_EQ(shots_[0].skill_index, 12);
  EXPECT_EQ(shots_[1].skill_index, -1) << "only the first bullet carries the skill";
}

TEST_F(attack_test, heroine_ratio_by_lane_and_two_hit_list) {
  auto hero = attacker(0, 9999, {.attack = 100});
  auto sky = enemy(3, {.pos_type = 1}, 600, 300);
  auto ground = enemy(4, {}, 650);
  unit_attack_hero a(hero.get(), 0.05);
  // The target is added by hand so that the two hits can be landed one at a time. attack_ready
  // would aim and land in one call.
  ASSERT_TRUE(a.target_add(sky));
  // The first argument tells whether this is the last hit of the swing: false keeps the target
  // list for the next hit, true empties it.
  ASSERT_TRUE(a.attack_start(false, -1));
  ASSERT_EQ(shots_.size(), 1u);
  EXPECT_DOUBLE_EQ(shots_[0].attack, 70) << "sky target: 0.7, direct without bullets";
  EXPECT_EQ(a.target_count(), 1u) << "the first hit of two keeps the list";
  ASSERT_TRUE(a.attack_start(true, -1));
  // Index 1, because the first hit is still recorded at index 0.
  EXPECT_EQ(shots_[1].target.lock(), sky);
  EXPECT_EQ(a.target_count(), 0u);
  give_bullets(*hero, {{5, 5}});
  shots_.clear();
  ASSERT_TRUE(a.attack_ready(ground));
  ASSERT_EQ(shots_.size(), 1u);
  // The full 100: the 0.7 ratio is for sky targets only.
  EXPECT_DOUBLE_EQ(shots_[0].attack, 100);
  EXPECT_EQ(shots_[0].bullet_type, -1) << "ground target: direct, whatever bullets";
}

TEST_F(attack_test, dead_targets_get_no_shot_and_refusals) {
  auto pet = attacker(1, 49);
  auto foe = enemy(3, {}, 600);
  auto other = enemy(4, {}, 700);
  // Aiming and landing are split here so that a target can die in between. foe is added first,
  // which makes it the main target.
  unit_attack_each a(pet.get(), 2, 0.2);
  ASSERT_TRUE(a.target_add(foe));
  ASSERT_TRUE(a.target_add(other));
  foe->sub_hp(1000);
  ASSERT_TRUE(foe->is_dead());
  // Death is checked at landing: foe is still on the list but gets no shot. The main mark does not
  // pass on to other, which fires with delay 0 as if it were first.
  ASSERT_TRUE(a.attack_start(true, -1));
  ASSERT_EQ(shots_.size(), 1u);
  EXPECT_EQ(shots_[0].target.lock(), other);
  EXPECT_FALSE(shots_[0].is_main_target) << "the main target died";
  EXPECT_DOUBLE_EQ(shots_[0].delay, 0) << "a skipped entry advances no counter";

  EXPECT_FALSE(a.target_add(pet)) << "not itself";
  // The landing above was a last hit and emptied the list.
  EXPECT_FALSE(a.attack_start(true, -1)) << "empty list";
  // The defence kind never attacks: aiming, landing and skill use are all refused, even with a
  // living enemy.
  unit_attack_defence d(pet.get());
  EXPECT_FALSE(d.attack_ready(other));
  EXPECT_FALSE(d.attack_start(true, -1));
  EXPECT_FALSE(d.attack_using_skill(3, {other}));
  // With room for zero targets nothing can be aimed at, so the swing fails.
  unit_attack_each none(pet.get(), 0, 0.2);
  EXPECT_FALSE(none.attack_ready(other));
}

TEST_F(attack_test, critical_probability_halves_off_the_main_target) {
  auto pet = attacker(1, 5);
  auto foe = enemy(3, {}, 600);
  pet->stat()->set_origin_critical_prob(0.4);
  auto& ua = util_attack::getInstance();
  EXPECT_DOUBLE_EQ(ua.critical_prob(pet.get(), foe.get(), true), 0.4);
  EXPECT_DOUBLE_EQ(ua.critical_prob(pet.get(), foe.get(), false), 0.2);
  // Off the main target 0.8 is halved to 0.4, which the draws below should approach. The seed
  // makes the run repeatable, and the tolerance of 0.08 is over three standard deviations for 400
  // draws (about 0.024 each).
  pet->stat()->set_origin_critical_prob(0.8);
  platform::seed_random(5);
  int crit = 0;
  for (int i = 0; i < 400; ++i) crit += ua.is_critical(pet.get(), foe.get(), false);
  EXPECT_NEAR(crit / 400.0, 0.4, 0.08);
}

TEST_F(attack_test, default_bullet_hook_sends_the_shot_after_its_dispatch_delay) {
  // Removes the recorder set in SetUp, so the service follows its default path and the bullet
  // manager sends an event.
  vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet = nullptr;
  auto pet = attacker(1, 5, {.attack = 50});
  auto foe = enemy(3, {}, 600);
  std::vector<obj::bullet::logic::data::bullet_obj_ptr> heard;
  auto h =
      platform::listen(obj::bullet::logic::bullet_manager::getInstance(),
                       obj::bullet::logic::bullet_manager::EVENT_MAKE_BULLET, [&](const platform::common_event& in_e) {
                         if (auto* s = in_e.get<obj::bullet::logic::data::bullet_obj_ptr>()) heard.push_back(*s);
                       });
  unit_attack_normal a(pet.get());
  ASSERT_TRUE(a.attack_ready(foe));
  // The swing has landed, but the bullet is announced only as time runs on.
  EXPECT_TRUE(heard.empty());
  run(20);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0]->target(), foe);
  attack_shot weak;
  weak.from = pet;
  weak.target = foe;
  // The service refuses the shot by its attack value; unit and target are the same as above.
  weak.attack = 0.5;
  EXPECT_FALSE(vesk::logic::services::bullets().make_bullet(weak)) << "an attack below 1";
}

TEST_F(attack_test, facing_reach_and_stepping) {
  auto& uu = util_unit::getInstance();
  auto a = attacker(1, 5, {.reach = 50, .width = 40});
  auto b = enemy(3, {.width = 40}, 300);
  EXPECT_EQ(uu.refresh_target_dir(a.get(), b.get()), 2) << "same centre: right";
  b->set_x(390);  // a spans 280..320 (+50 reach to 370); b spans 370..410: touching
  // Touching is not colliding: reach and enemy edge both lie at 370. One step of 1 px brings the
  // reach to 371, which overlaps, and the next move is refused.
  EXPECT_FALSE(uu.is_collision_using_range(a.get(), b.get()));
  EXPECT_TRUE(uu.move_x(a.get(), 1, b.get()));
  EXPECT_FLOAT_EQ(a->x(), 301);
  EXPECT_TRUE(uu.is_collision_using_range(a.get(), b.get()));
  EXPECT_FALSE(uu.move_x(a.get(), 1, b.get())) << "arrived";
  // Backing off: 3 px of overlap, 5 px steps: no step.
  b->set_x(301 + 20 + 20 - 3);
  // Only the bodies count here, not the reach of 50. a ends at 321 and b begins at 318, so 3 px
  // overlap; a step of 5 would open a gap and is refused whole, not shortened. A step of 2 fits
  // and moves a from 301 to 299.
  EXPECT_FALSE(uu.move_back_x_to_border(a.get(), 5, b.get()));
  EXPECT_TRUE(uu.move_back_x_to_border(a.get(), 2, b.get()));
  EXPECT_FLOAT_EQ(a->x(), 299);
  a->data()->set_default_dir(a->data()->target_dir());
  EXPECT_DOUBLE_EQ(uu.get_inverse_width(a.get(), 10), 0) << "facing its drawing direction";
  a->data()->set_default_dir(2);
  a->data()->set_target_dir(1);
  // Drawn facing right and turned left, twice the size of x comes off the width: 40 - 20 = 20.
  EXPECT_DOUBLE_EQ(uu.get_inverse_width(a.get(), -10), 40 - 20);
}

TEST_F(attack_test, teleport_gap_and_landing) {
  auto& uu = util_unit::getInstance();
  // Built directly, not through attacker(), because that helper removes the model and a jump needs
  // one to travel.
  auto a = platform::make_node<battle_units_test::fixture_unit>(1, 8, 5, 1, battle_units_test::sheet{.width = 40});
  a->start(300, 475);  // with a body-less model: spans 300..340, facing right
  auto far = enemy(3, {.width = 40}, 340 + 401);
  EXPECT_FALSE(uu.teleport(a.get(), far.get())) << "401 px: walks";
  auto b = enemy(4, {.width = 40}, 340 + 400);
  // The limit is inclusive: an enemy x 400 px beyond the right edge at 340 is accepted, 401 is
  // not.
  ASSERT_TRUE(uu.teleport(a.get(), b.get()));
  EXPECT_TRUE(a->is_teleport_ing());
  EXPECT_FALSE(uu.teleport(a.get(), b.get())) << "one jump at a time";
  ASSERT_TRUE(uu.stop_teleport(a.get()));
  EXPECT_FALSE(a->is_teleport_ing());
  EXPECT_FLOAT_EQ(a->x(), 300) << "cut off: the unit keeps its x";
  // A jump that was cut off does not block the next one.
  ASSERT_TRUE(uu.teleport(a.get(), b.get()));
  run(250, 250);
  EXPECT_FALSE(a->is_teleport_ing()) << "the jump ends when the model arrives";
}

TEST_F(attack_test, lane_change_sets_y_even_when_flattened) {
  auto& uu = util_unit::getInstance();
  auto a = attacker(1, 5, {.pos_type = 1});
  const float y0 = a->y();
  EXPECT_FALSE(uu.pos_y_change(a.get(), 1)) << "already in that lane";
  // The flat buff is what makes the model refuse the move, while lane and y must still change.
  a->add_cooltime(obj::unit::cooltime::cooltime_enum::TYPE_BUFF_FLAT, 5, true, true, false, false);
  ASSERT_TRUE(a->is_flat_ing());
  ASSERT_TRUE(uu.pos_y_change(a.get(), 0));
  EXPECT_EQ(a->data()->pos_type(), 0);
  EXPECT_FLOAT_EQ(a->y(), y0 + 100) << "the refused model move does not leave the unit in the old lane";
  // The automatic change switches to the other lane: back from 0 to 1, and y returns by the same
  // 100 px.
  EXPECT_TRUE(uu.pos_y_change_auto(a.get()));
  EXPECT_EQ(a->data()->pos_type(), 1);
  EXPECT_FLOAT_EQ(a->y(), y0);
  EXPECT_EQ(uu.get_main_unit(a.get()), a.get());
  EXPECT_EQ(uu.get_main_unit(nullptr), nullptr);
}
