// The hit pipeline on units of two headless sides: damage and the damage number,
// shields that absorb but still splash, splash reach on the field, death, the miss of
// an immune victim and the knock-back moves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/event/common_event.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/stat/util/util_splash.h"
#include "support/battle_fixture.h"

using namespace vesk;
using vesk::obj::unit::stat::util::util_hurt;
using vesk::obj::unit::stat::util::util_splash;

namespace {

// Collects the damage numbers announced during a test in strings_, so a test can check what was
// shown next to what the hp lost.
class hurt_test : public battle_units_test::unit_battle_fixture {
 protected:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    using logic::battle::battle_manager;
    numbers_ = logic::game::game_manager::getInstance().listen(
        battle_manager::MAKE_EFFECT_STRING,
        [this](const battle_manager::effect_string_data& in_d) { strings_.push_back(in_d); });
  }
  void TearDown() override {
    // The listener holds this and writes to strings_. Members are destroyed in reverse order,
    // strings_ before numbers_, so the handle is dropped here while both still exist.
    numbers_.reset();
    unit_battle_fixture::TearDown();
  }
  // A plain hit from the attacker: attack, origin attack, type 0, no extras.
  bool hit(obj::unit::unit* in_victim, obj::unit::unit* in_from, double in_attack, double in_origin,
           double in_splash = 0, int in_knock_back = 0, int in_type = 0) {
    // The false after the two -1 values forbids reflection. The pochi test needs it allowed and
    // therefore calls hurt() itself.
    return util_hurt::getInstance().hurt(in_victim, in_from, in_attack, in_origin, in_type, 0, -1, -1, false, 0,
                                         in_knock_back, false, in_splash, false, true);
  }
  std::shared_ptr<battle_units_test::fixture_unit> me(double in_x, battle_units_test::sheet in_s = {}) {
    auto u = loose(0, 9999, 1, in_s, in_x);
    return u;
  }

  platform::listener_handle numbers_;
  std::vector<logic::battle::battle_manager::effect_string_data> strings_;
};

}  // namespace

TEST_F(hurt_test, damage_lands_with_its_number) {
  auto hero = me(300, {.attack = 100});
  auto foe = enemy(3, {.hp = 5000}, 600);
  foe->stat()->set_origin_defence(500);
  // P is the origin attack over twice the defence, 800 / (2 x 500) = 0.8, and scales the attack of
  // 1000 to 800.
  ASSERT_TRUE(hit(foe.get(), hero.get(), 1000, 800));  // P 0.8, R 1: 800
  EXPECT_DOUBLE_EQ(foe->hp(), 4200);
  ASSERT_EQ(strings_.size(), 1u);
  EXPECT_EQ(strings_[0].damage, 800);
  EXPECT_EQ(strings_[0].team, 2);
  EXPECT_DOUBLE_EQ(hero->total_deal(), 800);
  // The refused hit must also announce no number, hence the second look at the count.
  EXPECT_FALSE(hit(foe.get(), hero.get(), 0.5, 800)) << "below 1: nothing";
  EXPECT_EQ(strings_.size(), 1u);
}

TEST_F(hurt_test, shield_absorbs_but_the_neighbours_take_the_splash) {
  auto hero = me(300);
  auto a = enemy(3, {.hp = 1000}, 600);
  // The two neighbours sit on either side of the reach: 158 px is still inside, 159 px is not.
  auto near = enemy(4, {.hp = 1000}, 600 + 158);
  auto far = enemy(5, {.hp = 1000}, 600 - 159);
  a->add_cooltime(obj::unit::cooltime::cooltime_enum::TYPE_BUFF_SHIELD, 5, true, true, false, false);
  // The result speaks for the struck unit alone: it is false because the shield took the hit,
  // although the splash went out.
  EXPECT_FALSE(hit(a.get(), hero.get(), 100, 1000, 0.5));
  EXPECT_DOUBLE_EQ(a->hp(), 1000) << "absorbed";
  EXPECT_DOUBLE_EQ(near->hp(), 950) << "splash at ratio 0.5";
  EXPECT_DOUBLE_EQ(far->hp(), 1000) << "159 px: out of reach";
}

TEST_F(hurt_test, splash_skips_other_lanes) {
  auto ground = enemy(3, {.hp = 1000}, 600);
  // Only 10 px away in x, well inside the reach, so the lane is what spares this unit from a
  // ground splash.
  auto sky = enemy(4, {.hp = 1000, .pos_type = 1}, 610);
  EXPECT_TRUE(util_splash::getInstance().attack(ground->center_x(), ground->center_y(), 2, 0, nullptr, 100, 1000, 1));
  EXPECT_DOUBLE_EQ(ground->hp(), 900);
  EXPECT_DOUBLE_EQ(sky->hp(), 1000);
  EXPECT_FALSE(util_splash::getInstance().attack(0, 0, 2, 0, nullptr, 100, 1000, 0));
}

TEST_F(hurt_test, a_killing_hit_leads_to_dying) {
  auto hero = me(300);
  auto foe = enemy(3, {.hp = 50}, 600);
  // A hit larger than the hp left, 100 against 50, still counts as landed and returns true.
  ASSERT_TRUE(hit(foe.get(), hero.get(), 100, 1000));
  EXPECT_TRUE(foe->is_dead());
  EXPECT_FALSE(hit(foe.get(), hero.get(), 100, 1000)) << "a dead unit takes nothing";
}

TEST_F(hurt_test, bullet_impact_and_knock_back) {
  auto hero = me(300);
  auto foe = enemy(3, {.hp = 1000, .move_speed = 100}, 600);
  // The shot carries the values that hit() passes one by one, including the attacker and the push
  // distance.
  obj::unit::attack::attack_shot s;
  s.from = hero;
  s.attack = 100;
  s.attack_origin = 1000;
  s.knock_back_distance = 30;
  ASSERT_TRUE(util_hurt::getInstance().hurt_using_bullet(foe.get(), 0, &s));
  EXPECT_DOUBLE_EQ(foe->hp(), 900);
  EXPECT_TRUE(foe->is_model_moving()) << "pushed back by its model";
  // The push has to finish first; otherwise the check after the tick would still see this
  // movement.
  run(200, 200);
  EXPECT_FALSE(foe->is_model_moving());
  EXPECT_FALSE(util_hurt::getInstance().hurt_using_bullet(foe.get(), 0, nullptr));

  // A damage-over-time tick (type 3, knock-back 0) moves nothing.
  ASSERT_TRUE(hit(foe.get(), nullptr, 100, 1000, 0, 0, 3));
  EXPECT_FALSE(foe->is_model_moving());
  // Comes after the tick on purpose: the model stood still until now, so the movement can come
  // only from this hit.
  ASSERT_TRUE(hit(foe.get(), nullptr, 100, 1000, 0, 0, 0));
  EXPECT_TRUE(foe->is_model_moving()) << "a plain hit without knock-back flinches";
}

TEST_F(hurt_test, pochi_shield_absorbs_and_reflects) {
  auto hero = me(300, {.hp = 1000});
  auto pet = enemy(3, {.hp = 1000}, 600);
  pet->stat()->set_origin_defence(100);
  // Ability 148 sits on the shield's holder, and its ratio of 0.5 is the share sent back.
  ASSERT_TRUE(pet->ability_data()->refresh_ability(logic::ability::ability_stat_data(148, 0.5, 1, -1, -1)));
  pet->add_cooltime(obj::unit::cooltime::cooltime_enum::TYPE_BUFF_SHIELD_PET_POCHI, 5, true, false, false, false);
  // Allows reflection through the true after the two -1 values. With defence 100, P is capped at
  // 1, so the hit is worth 300 and 150 goes back.
  EXPECT_FALSE(
      util_hurt::getInstance().hurt(pet.get(), hero.get(), 300, 1000, 0, 0, -1, -1, true, 0, 0, false, 0, false, true));
  EXPECT_DOUBLE_EQ(pet->hp(), 1000) << "absorbed";
  EXPECT_DOUBLE_EQ(hero->hp(), 1000 - 150) << "half the hit's damage goes back, as direct damage";
  // The same hit with reflection forbidden: the shield timer is still running, and the attacker
  // stays at 850.
  EXPECT_FALSE(util_hurt::getInstance().hurt(pet.get(), hero.get(), 300, 1000, 0, 0, -1, -1, false, 0, 0, false, 0,
                                             false, true));
  EXPECT_DOUBLE_EQ(hero->hp(), 850) << "no reflection when the hit does not allow it";
}
