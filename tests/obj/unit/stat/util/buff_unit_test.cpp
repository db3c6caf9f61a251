// Buffs on units of headless sides: stacking timers, single timers that keep their
// first ratio, the minimum duration, big-boss immunity and the reduced chance on bosses,
// heals, states and the undo of each kind through its timer id.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/event/common_event.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/skill_obj/skill_obj_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/stat/util/util_buff_restore.h"
#include "platform/core/clock.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"
#include "support/skill_tables_loaded.h"

using namespace vesk;
using ::vesk::obj::unit::skill_record::skill_effect_data;
using vesk::obj::unit::stat::util::util_buff;
using vesk::obj::unit::stat::util::util_buff_restore;
using cooltime_enum = vesk::obj::unit::cooltime::cooltime_enum;

namespace {

// Adds effect() to the shared battle fixture, so a test states just the values it cares about. The
// damage-over-time test builds its effect by hand, because effect() passes no damage record.
class buff_unit_test : public battle_units_test::unit_battle_fixture {
 protected:
  void TearDown() override { unit_battle_fixture::TearDown(); }
  // The order differs from the constructor's: buff type first, skill index last. The default
  // in_skill of -1 stands for an effect that comes from no skill, which decides whether ability
  // 199 blocks it.
  static skill_effect_data effect(int in_buff, double in_duration, double in_ratio, double in_prob = 1,
                                  int in_skill = -1) {
    return skill_effect_data(in_skill, in_duration, in_ratio, in_prob, in_buff, nullptr, 0, false, 0, 0, true);
  }
};

}  // namespace

TEST_F(buff_unit_test, stacking_and_single_timers) {
  auto u = enemy(3, {.attack = 100, .attack_speed = 1.2, .move_speed = 100}, 600);
  auto& b = util_buff::getInstance();
  const auto up1 = effect(5, 3, 0.2), up2 = effect(5, 5, 0.3);
  ASSERT_TRUE(b.do_buff(u.get(), nullptr, &up1));
  ASSERT_TRUE(b.do_buff(u.get(), nullptr, &up2));
  // The ratios add up on the base value: 100 x (1 + 0.2 + 0.3) = 150. Multiplying one after the
  // other would give 156.
  EXPECT_DOUBLE_EQ(u->stat()->attack(), 150) << "attack up adds a second entry";
  EXPECT_NE(u->buff_get(5), nullptr) << "its mark shows";

  const auto slow = effect(13, 2, 0.5), slower = effect(13, 4, 0.8);
  ASSERT_TRUE(b.do_buff(u.get(), nullptr, &slow));
  ASSERT_TRUE(b.do_buff(u.get(), nullptr, &slower));
  // attack_speed is divided by 1 - ratio, so a larger value means a slower attack: 1.2 / (1 - 0.5)
  // = 2.4. Had the second ratio of 0.8 replaced the first, this would be 6 and the move speed 20.
  EXPECT_NEAR(u->stat()->attack_speed(), 2.4, 1e-12) << "the first ratio stays";
  EXPECT_DOUBLE_EQ(u->stat()->move_speed(), 50);
  // The second call still returns true although no stat changes, because it stretches the running
  // timer from 2 s to 4 s.
  EXPECT_NEAR(u->get_remain_cooltime(cooltime_enum::TYPE_BUFF_TIME_SLOW), 4, 1e-9) << "only lengthened";

  const auto blink = effect(5, 0.05, 0.2);
  EXPECT_FALSE(b.do_buff(u.get(), nullptr, &blink)) << "below 0.1 s";
  const auto none = effect(99, 3, 0.2);
  EXPECT_FALSE(b.do_buff(u.get(), nullptr, &none)) << "no table row";
}

TEST_F(buff_unit_test, undo_by_timer_id_in_any_order) {
  auto u = enemy(3, {.attack = 100, .attack_speed = 1.2, .move_speed = 100}, 600);
  u->stat()->set_origin_defence(80);
  auto& b = util_buff::getInstance();
  auto& r = util_buff_restore::getInstance();
  const auto atk = effect(5, 3, 0.2), def = effect(7, 3, 0.25), tiny = effect(20, 3, 0.5), speed = effect(4, 3, 0.25);
  // The loop order matters: it hands out the timer ids that the undo below names, 0 for attack, 1
  // for defence, 2 for tiny and 3 for speed.
  for (const auto* e : {&atk, &def, &tiny, &speed}) ASSERT_TRUE(b.do_buff(u.get(), nullptr, e));
  // Tiny cuts the attack by its own ratio and adds up with the attack buff: 100 x (1 + 0.2 - 0.5)
  // = 70.
  EXPECT_DOUBLE_EQ(u->stat()->attack(), 70);
  // The timers got ids 0.. in order (one per buff); undo them out of order.
  for (auto [type, id] : {std::pair{20, 2}, {5, 0}, {4, 3}, {7, 1}}) EXPECT_TRUE(r.status_restore(u.get(), type, id));
  // Each undo takes away just the entry under its id, so the base values come back although tiny
  // goes first and defence last.
  EXPECT_DOUBLE_EQ(u->stat()->attack(), 100);
  EXPECT_DOUBLE_EQ(u->stat()->defence(), 80);
  EXPECT_DOUBLE_EQ(u->stat()->attack_speed(), 1.2);
  EXPECT_FALSE(r.status_restore(u.get(), 9, -1)) << "a heal has no undo";
  EXPECT_FALSE(r.status_restore(nullptr, 5, 0));
}

TEST_F(buff_unit_test, bosses_resist_reducible_debuffs) {
  auto& b = util_buff::getInstance();
  auto big = field(enemy_monsters(), 4, 1, {}, 700, 475);
  const auto stun = effect(15, 2, 1);
  EXPECT_FALSE(b.do_buff(big.get(), nullptr, &stun)) << "a big boss is immune";
  auto boss = enemy(3, {}, 600);
  // The fake answers 1, a boss, for this one unit and -1 for others. It captures boss by
  // reference, so the hook may be called only while this test's body runs.
  vesk::test::fake<vesk::test::fake_monster>().on_get_monster_type = [&](const obj::unit::unit& in_u) {
    return &in_u == boss.get() ? 1 : -1;
  };
  // A fixed seed makes the 300 draws repeatable, so the share below does not vary from run to run.
  platform::seed_random(11);
  int landed = 0;
  for (int i = 0; i < 300; ++i) {
    // check_enable only decides and starts no buff, so the same unit can be asked repeatedly; a
    // bool adds 0 or 1.
    landed += b.check_enable(boss.get(), stun, 1, true, [] { return platform::random(); });
  }
  // The full chance of 1 shrinks to 0.3 on a boss, about 90 of 300. The tolerance of 0.08 allows
  // 66 to 114, roughly three standard deviations either way.
  EXPECT_NEAR(landed / 300.0, 0.3, 0.08);
  const auto poison = effect(0, 2, 1.2);
  // A draw of 0.99 passes against the full chance of 1 but would fail against the reduced 0.3, so
  // one call is enough.
  EXPECT_TRUE(b.check_enable(boss.get(), poison, 1, true, [] { return 0.99; })) << "poison keeps its full chance";
}

TEST_F(buff_unit_test, heal_shows_its_number_even_at_full_hp) {
  auto u = enemy(3, {.hp = 1000}, 600);
  using logic::battle::battle_manager;
  std::vector<battle_manager::buff_string_data> numbers;
  // The listener writes into numbers by reference. numbers is declared before h, so it is
  // destroyed after the handle.
  auto h = logic::game::game_manager::getInstance().listen(
      battle_manager::MAKE_BUFF_STRING, [&](const battle_manager::buff_string_data& in_d) { numbers.push_back(in_d); });
  const auto heal = effect(9, 0, 0.25);
  ASSERT_TRUE(util_buff::getInstance().do_buff(u.get(), nullptr, &heal));
  EXPECT_DOUBLE_EQ(u->hp(), 1000);
  ASSERT_EQ(numbers.size(), 1u);
  // The number is the full share of the maximum, 1000 x 0.25 = 250, not the hp really gained,
  // which is 0 here.
  EXPECT_EQ(numbers[0].value, 250);
  u->sub_hp(400);
  ASSERT_TRUE(util_buff::getInstance().do_buff(u.get(), nullptr, &heal));
  // 600 hp are left and 250 come back. A share of the remaining hp would be 150 and end at 750.
  EXPECT_DOUBLE_EQ(u->hp(), 850);
}

// The 20 % heal of a unit beyond the 32-bit range (a late act dungeon's party) comes out
// whole: 20 % of 60 billion is 12 billion, not nothing.
TEST_F(buff_unit_test, a_heal_beyond_the_32_bit_range_restores_its_whole_share) {
  auto u = enemy(3, {.hp = 6e10}, 600);
  u->sub_hp(5e10);
  ASSERT_DOUBLE_EQ(u->hp(), 1e10);
  const auto heal = effect(9, 0, 0.2);
  ASSERT_TRUE(util_buff::getInstance().do_buff(u.get(), nullptr, &heal));
  // The share is taken from the maximum: 1e10 left + 0.2 x 6e10 = 2.2e10. A share of the hp left
  // would end at 1.2e10.
  EXPECT_DOUBLE_EQ(u->hp(), 2.2e10);
}

TEST_F(buff_unit_test, damage_over_time_slot_and_stun) {
  auto u = enemy(3, {.hp = 1000}, 600);
  // Built directly because buff 2 needs a hurt_dps_data record, which the effect then owns through
  // the unique_ptr. The 1.2 in it is the ratio read back from the unit below.
  const skill_effect_data d(-1, 3, 1, 1, 2,
                            std::make_unique<vesk::obj::unit::data::hurt_dps_data>(300, 200, 1.2, 0, 9999), 0, false, 0,
                            0, true);
  ASSERT_TRUE(util_buff::getInstance().do_buff(u.get(), nullptr, &d));
  EXPECT_EQ(u->data()->hurt_skill_dps_buff_type(), 2);
  EXPECT_DOUBLE_EQ(u->data()->hurt_skill_dps_ratio(), 1.2);
  EXPECT_TRUE(u->is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHOCK));
  ASSERT_TRUE(util_buff_restore::getInstance().status_restore(u.get(), 2, 0));
  // The undo must empty the slot as well as end the buff: type -1 and ratio 0 stand for no damage
  // over time.
  EXPECT_EQ(u->data()->hurt_skill_dps_buff_type(), -1);
  EXPECT_DOUBLE_EQ(u->data()->hurt_skill_dps_ratio(), 0);
}

TEST_F(buff_unit_test, gravity_pulls_sky_units_down_and_back) {
  // pos_type 1 is the sky and 0 the ground; the walker keeps the default of its sheet and serves
  // as the refused case.
  auto flier = enemy(3, {.pos_type = 1}, 600, 300);
  auto walker = enemy(4, {}, 650);
  const auto g = effect(24, 2, 0);
  EXPECT_FALSE(util_buff::getInstance().do_buff(walker.get(), nullptr, &g)) << "only units that start in the sky";
  ASSERT_TRUE(util_buff::getInstance().do_buff(flier.get(), nullptr, &g));
  EXPECT_EQ(flier->data()->pos_type(), 0);
  const auto none = effect(24, 0, 0);
  EXPECT_FALSE(util_buff::getInstance().do_buff(flier.get(), nullptr, &none)) << "no timer starts";
  // The undo gives back the lane the unit started in, so pos_type returns to 1.
  ASSERT_TRUE(util_buff_restore::getInstance().status_restore(flier.get(), 24, 0));
  EXPECT_EQ(flier->data()->pos_type(), 1);
}

TEST_F(buff_unit_test, wind_pressure_dazzle_death_and_skill_immunity) {
  auto caster = loose(1, 8, 1, {}, 300);
  // Ability 308 with ratio 0.3 belongs to the caster, not the victim. It has to be in place before
  // the push, since the extra slow is decided while the push lands.
  ASSERT_TRUE(caster->ability_data()->refresh_ability(logic::ability::ability_stat_data(308, 0.3, 1, -1, 2)));
  auto u = enemy(3, {.hp = 1000, .attack_speed = 1}, 600);
  // A duration of 0 is accepted here, unlike for gravity: wind pressure has no timer of its own,
  // and the stun that follows brings its own length.
  auto push = effect(22, 0, 1, 1, 53);
  ASSERT_TRUE(util_buff::getInstance().do_buff(u.get(), caster.get(), &push));
  EXPECT_TRUE(u->is_exist_cooltime(cooltime_enum::TYPE_BUFF_STUN)) << "a 0.7 s stun follows";
  EXPECT_TRUE(u->is_exist_cooltime(cooltime_enum::TYPE_BUFF_ATTACK_SPEED_DOWN)) << "ability 308 after skill 53";
  // The slow uses the ability's ratio: 1 / (1 - 0.3), about 1.43.
  EXPECT_NEAR(u->stat()->attack_speed(), 1 / 0.7, 1e-9);
  auto big = field(enemy_monsters(), 4, 1, {}, 700, 475);
  util_buff::getInstance().do_buff(big.get(), caster.get(), &push);
  EXPECT_FALSE(big->is_exist_cooltime(cooltime_enum::TYPE_BUFF_STUN));

  auto immune = enemy(4, {}, 650);
  ASSERT_TRUE(immune->ability_data()->refresh_ability(logic::ability::ability_stat_data(199, 1, 1, -1, -1)));
  // The two effects differ only in the skill index, 11 against -1, so a different outcome on the
  // immune unit can come only from that.
  const auto from_skill = effect(1, 2, 1, 1, 11), from_ability = effect(1, 2, 1, 1, -1);
  EXPECT_FALSE(util_buff::getInstance().do_buff(immune.get(), caster.get(), &from_skill));
  EXPECT_TRUE(util_buff::getInstance().do_buff(immune.get(), caster.get(), &from_ability));

  auto victim = enemy(5, {}, 700);
  ASSERT_TRUE(util_buff::getInstance().do_buff(victim.get(), caster.get(), &from_skill));
  EXPECT_FALSE(victim->is_dead()) << "without ability 342 a dazzle only dazzles";
  // Granted only after the first victim was hit, because the caster keeps the ability from here
  // on. A fresh unit is then needed to see the death.
  ASSERT_TRUE(caster->ability_data()->refresh_ability(logic::ability::ability_stat_data(342, 1, 1, -1, -1)));
  auto doomed = enemy(6, {}, 720);
  ASSERT_TRUE(util_buff::getInstance().do_buff(doomed.get(), caster.get(), &from_skill));
  EXPECT_TRUE(doomed->is_dead());
}

TEST_F(buff_unit_test, heal_and_cleanse_undoes_every_debuff_timer_by_its_own_id) {
  auto u = enemy(3, {.hp = 1000, .attack = 100, .attack_speed = 1.2, .move_speed = 100}, 600);
  u->stat()->set_origin_defence(80);
  auto& b = util_buff::getInstance();
  const auto slow = effect(13, 5, 0.5), speed_down = effect(14, 5, 0.25), tiny = effect(20, 5, 0.2),
             tinier = effect(20, 5, 0.3);
  for (const auto* e : {&slow, &speed_down, &tiny, &tinier}) ASSERT_TRUE(b.do_buff(u.get(), nullptr, e));
  // Both tiny timers count: 100 x (1 - 0.2 - 0.3) = 50. The move speed below is halved by the time
  // slow alone.
  ASSERT_DOUBLE_EQ(u->stat()->attack(), 50);
  ASSERT_DOUBLE_EQ(u->stat()->move_speed(), 50);
  // Lets the battle advance before the model's scale is read; the growth after the cleanse is
  // checked the same way.
  run(30);
  ASSERT_DOUBLE_EQ(u->model_scale(), 0.5);

  u->sub_hp(500);
  const auto cleanse = effect(21, 0, 0.1);
  ASSERT_TRUE(b.do_buff(u.get(), nullptr, &cleanse));
  // 500 hp left plus a tenth of the maximum, 100, makes 600.
  EXPECT_DOUBLE_EQ(u->hp(), 600) << "the heal comes first";
  EXPECT_DOUBLE_EQ(u->stat()->attack(), 100) << "both tiny timers give their cut back";
  EXPECT_DOUBLE_EQ(u->stat()->defence(), 80);
  // Two different debuffs had raised this value, the time slow and the attack speed down, so both
  // must be gone for 1.2 to return.
  EXPECT_DOUBLE_EQ(u->stat()->attack_speed(), 1.2);
  EXPECT_DOUBLE_EQ(u->stat()->move_speed(), 100);
  // Three timer types cover four debuffs, since the two tiny effects share one type. A single tiny
  // timer left behind would still show here.
  for (int type :
       {cooltime_enum::TYPE_BUFF_TIME_SLOW, cooltime_enum::TYPE_BUFF_ATTACK_SPEED_DOWN, cooltime_enum::TYPE_BUFF_TINY})
    EXPECT_FALSE(u->is_exist_cooltime(type)) << type;
  run(30);
  EXPECT_DOUBLE_EQ(u->model_scale(), 1) << "the unit grows back";
  EXPECT_FALSE(u->recover_status(13)) << "nothing left to cleanse";
}

TEST_F(buff_unit_test, a_buff_reset_takes_every_mark_down_at_once) {
  auto u = enemy(3, {.attack = 100}, 600);
  const auto up = effect(5, 30, 0.2), defence = effect(7, 30, 0.2);
  for (const auto* e : {&up, &defence}) ASSERT_TRUE(util_buff::getInstance().do_buff(u.get(), nullptr, e));
  ASSERT_NE(u->buff_get(5), nullptr);
  // The first round goes through reset(), the second through reset_buff_all(); both must clear
  // marks and stat entries alike.
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    // Buff 5 is put on anew each round. In the first it stacks on the one from above, so attack
    // falls from 140 to 100; in the second it falls from 120.
    ASSERT_TRUE(util_buff::getInstance().do_buff(u.get(), nullptr, &up));
    ASSERT_TRUE(full ? u->reset_buff_all() : u->reset());
    EXPECT_EQ(u->buff_get(5), nullptr);
    EXPECT_EQ(u->buff_get(7), nullptr);
    EXPECT_DOUBLE_EQ(u->stat()->attack(), 100);
  }
}

TEST_F(buff_unit_test, a_pochi_shield_casts_the_heal_of_ability_326_on_its_holder) {
  ASSERT_TRUE(vesk::test::skill_tables_loaded());
  std::vector<int> made;
  auto h =
      platform::listen(obj::skill_obj::skill_obj_manager::getInstance(),
                       obj::skill_obj::skill_obj_manager::EVENT_MAKE_SKILL, [&](const platform::common_event& in_e) {
                         // any_cast on a pointer gives null for another payload type instead of
                         // throwing, so such events are skipped.
                         if (const auto* d = std::any_cast<obj::skill_obj::skill_obj_ptr>(&in_e.object_))
                           made.push_back((*d)->skill_index());
                       });
  auto plain = enemy(3, {.hp = 1000}, 600);
  auto healer = enemy(4, {.hp = 1000}, 650);
  ASSERT_TRUE(healer->ability_data()->refresh_ability(logic::ability::ability_stat_data(326, 0.1, 1, -1, -1)));
  const auto shield = effect(28, 3, 0);
  ASSERT_TRUE(util_buff::getInstance().do_buff(plain.get(), nullptr, &shield));
  // Checked before the healer gets its shield, so the single entry expected below can come only
  // from the second call.
  EXPECT_TRUE(made.empty()) << "no ability 326, only the shield";
  ASSERT_TRUE(util_buff::getInstance().do_buff(healer.get(), nullptr, &shield));
  EXPECT_EQ(made, std::vector<int>{4}) << "the heal skill of ability 326";
  EXPECT_TRUE(healer->is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHIELD_PET_POCHI));
}
